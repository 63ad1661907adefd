#pragma once

#include "characters/screens/CharacterScreenData.h"
#include "databinding/commands/ICommand.h"
#include "foundation/game/ids/ItemIds.h"

namespace Duskmere {

class ClothesTagRestriction;
class IRestriction;
class IScreensNavigationService;
class ITagsService;

/// Leads the player to where a restriction can be met. `queuedLocation` is the place to come back to.
namespace RestrictionsUtils {

/// Throws `ArgumentError` for a kind that no screen can help with.
std::shared_ptr<ICommand> GetRestrictionCommand(const IRestriction& restriction,
                                                const Handle<IScreensNavigationService>& navigation,
                                                const Handle<ITagsService>& tagsService,
                                                const SimActionData& simActionData);

// The popup of activities that raise a stat, or that give a character's shards or a level-up item.
void ShowActions(const StatType& statType, IScreensNavigationService& navigation, const CharacterId& characterId,
                 const std::optional<LocationId>& queuedLocation, int amount, int amountNeeded);
void ShowActions(const CharacterId& characterId, IScreensNavigationService& navigation,
                 const std::optional<LocationId>& queuedLocation, int amount, int amountNeeded);
void ShowActions(const LevelUpItemId& levelUpItemId, IScreensNavigationService& navigation,
                 const CharacterId& characterId, const std::optional<LocationId>& queuedLocation, int amount,
                 int amountNeeded);

void ShowUniqueAction(IScreensNavigationService& navigation);
void ShowCharacterCard(IScreensNavigationService& navigation, const CharacterId& characterId, TabSelected tabSelected,
                       const std::optional<LocationId>& queuedLocation, int neededAmount,
                       const std::optional<StatType>& statType);
void ShowWardrobe(const ClothesTagRestriction& clothesTagRestriction, IScreensNavigationService& navigation,
                  const ITagsService& tagsService, std::string caller);

} // namespace RestrictionsUtils

} // namespace Duskmere
