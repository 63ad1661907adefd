#pragma once

namespace Platform {
class AssetCheck;
}

namespace Duskmere {

/// Every screen that the code opens by its id has a template with its view model, or opening it would leave the player
/// stuck.
void CheckScreensOpenedByName(Platform::AssetCheck& check);

/// Every theme that the game names is there. Nothing else names a theme, so only this says which one is gone.
void CheckThemes(Platform::AssetCheck& check);

/// Every template that the code makes from a path of its own exists: the message popup, the story's stage, the
/// battle's skill menu, bars and numbers, and the reward icons.
void CheckTemplatesMadeByPath(Platform::AssetCheck& check);

} // namespace Duskmere
