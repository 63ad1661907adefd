#pragma once

namespace Platform {
class AssetCheck;
}

namespace Duskmere {

/// Every screen that the code opens by its id has a template, or opening it would leave the player stuck.
void CheckScreensOpenedByName(Platform::AssetCheck& check);

/// Every template that the code makes from a path of its own exists: the message popup, the story's stage, the
/// battle's skill menu, bars and numbers, and the reward icons.
void CheckTemplatesMadeByPath(Platform::AssetCheck& check);

} // namespace Duskmere
