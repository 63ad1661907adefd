#pragma once

namespace Platform {
class AssetCheck;
}

namespace Duskmere {

/// Every screen that the code opens by its id has a template, or opening it would leave the player stuck.
void CheckScreensOpenedByName(Platform::AssetCheck& check);

} // namespace Duskmere
