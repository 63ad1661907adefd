/*
 * Turns a restriction into a command that opens the screen where the player can meet it, and opens
 * a popup of possible actions for a shortage. GetRestrictionCommand picks the route from the
 * restriction's concrete type at once, but the navigation waits until the command runs. Each route
 * ends in ShowCharacterCard, ShowUniqueAction or ShowWardrobe, which push a view. The ShowActions
 * overloads are a separate way in: each creates its own type of data and passes it to the shared
 * ShowPossibleActions.
 */
#include "world/screens/restrictions/RestrictionsUtils.h"

#include "characters/tags/ITagsService.h"
#include "databinding/commands/DelegateCommand.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/restrictions/Restrictions.h"
#include "world/screens/WorldScreenData.h"

namespace Duskmere {

namespace {

// Tests the concrete types in turn and returns a closure for the first match. The closure outlives
// this call, so it must own what it uses: handles, ids and amounts are copied, and no reference to
// the restriction is kept. A new kind of restriction needs a branch here, or it reaches the throw
// at the end.
std::function<void()> ActionThatResolves(const IRestriction& restriction,
                                         const Handle<IScreensNavigationService>& navigation,
                                         const Handle<ITagsService>& tagsService, const LocationId& place) {
    using namespace RestrictionsUtils;
    const auto showCharacter = [&](CharacterId character, TabSelected tab, int needed,
                                   std::optional<StatType> stat = {}) {
        // The outer lambda captures by reference because it is used only within this function. The
        // inner one copies the navigation handle, the place and the arguments, so that it can run
        // later.
        return [=] { ShowCharacterCard(*navigation, character, tab, place, needed, stat); };
    };
    if (const auto* stat = dynamic_cast<const StatRestriction*>(&restriction)) {
        // Stat restrictions lead to the main character's card; the next two kinds carry their own
        // character id.
        return showCharacter(CharacterConstants::MAIN_CHARACTER_ID, TabSelected::Stats, stat->Amount(),
                             stat->StatType());
    }
    if (const auto* level = dynamic_cast<const CharacterLevelRestriction*>(&restriction)) {
        return showCharacter(level->CharacterId(), TabSelected::Level, level->CharacterLevel());
    }
    if (const auto* bond = dynamic_cast<const CharacterBondLevelRestriction*>(&restriction)) {
        return showCharacter(bond->CharacterId(), TabSelected::Bond, bond->CharacterBondLevel());
    }
    if (dynamic_cast<const UniqueActionCompletedRestriction*>(&restriction)) {
        return [navigation] { ShowUniqueAction(*navigation); };
    }
    if (const auto* clothes = dynamic_cast<const ClothesTagRestriction*>(&restriction)) {
        // The restriction is copied because it was passed by reference. CurrentView is read when
        // the closure runs, so the caller is the view open at that moment, not the one open when
        // the command was made.
        return [navigation, tagsService, clothes = *clothes] {
            ShowWardrobe(clothes, *navigation, *tagsService, navigation->CurrentView());
        };
    }
    // Thrown while the command is being built, not when it is run.
    throw ArgumentError("Unrecognized restriction type: " + restriction.RestrictionType());
}

// Fills the fields common to the three kinds of shortage and pushes the same popup for each, so
// the derived type of the data tells them apart. Fields of a derived type must be set before this
// call, which hands the data over.
void ShowPossibleActions(IScreensNavigationService& navigation, std::shared_ptr<PossibleActionsPopupViewModelData> data,
                         const CharacterId& characterId, const std::optional<LocationId>& queuedLocation, int amount,
                         int amountNeeded) {
    data->CharacterId = characterId;
    data->QueuedLocation = queuedLocation;
    data->Amount = amount;
    data->NeededAmount = amountNeeded;
    navigation.PushPopup(GlobalStrings::Popups::PossibleActionsPopup, /*onTop=*/false, ScreenEnterAnimationType::None,
                         std::move(data));
}

} // namespace

std::shared_ptr<ICommand> RestrictionsUtils::GetRestrictionCommand(const IRestriction& restriction,
                                                                   const Handle<IScreensNavigationService>& navigation,
                                                                   const Handle<ITagsService>& tagsService,
                                                                   const SimActionData& simActionData) {
    return std::make_shared<DelegateCommand>(
        ActionThatResolves(restriction, navigation, tagsService, simActionData.LocationId));
}

void RestrictionsUtils::ShowActions(const StatType& statType, IScreensNavigationService& navigation,
                                    const CharacterId& characterId, const std::optional<LocationId>& queuedLocation,
                                    int amount, int amountNeeded) {
    const auto data = std::make_shared<PossibleActionsPopupStatsViewModelData>();
    data->StatType = statType;
    ShowPossibleActions(navigation, data, characterId, queuedLocation, amount, amountNeeded);
}

void RestrictionsUtils::ShowActions(const CharacterId& characterId, IScreensNavigationService& navigation,
                                    const std::optional<LocationId>& queuedLocation, int amount, int amountNeeded) {
    // Shards add no field of their own: the type of the data marks the case, and characterId says
    // whose shards are meant.
    const auto data = std::make_shared<PossibleActionsPopupShardsViewModelData>();
    ShowPossibleActions(navigation, data, characterId, queuedLocation, amount, amountNeeded);
}

void RestrictionsUtils::ShowActions(const LevelUpItemId& levelUpItemId, IScreensNavigationService& navigation,
                                    const CharacterId& characterId, const std::optional<LocationId>& queuedLocation,
                                    int amount, int amountNeeded) {
    const auto data = std::make_shared<PossibleActionsPopupLevelUpItemViewModelData>();
    data->LevelUpItemId = levelUpItemId;
    ShowPossibleActions(navigation, data, characterId, queuedLocation, amount, amountNeeded);
}

void RestrictionsUtils::ShowUniqueAction(IScreensNavigationService& navigation) {
    navigation.PushView(GlobalStrings::Views::StoryTabsView, ScreenEnterAnimationType::None);
}

// The meaning of neededAmount follows the tab. The commands built above pass a stat amount for
// Stats, a level for Level and a bond level for Bond, and give a statType for Stats only.
void RestrictionsUtils::ShowCharacterCard(IScreensNavigationService& navigation, const CharacterId& characterId,
                                          TabSelected tabSelected, const std::optional<LocationId>& queuedLocation,
                                          int neededAmount, const std::optional<StatType>& statType) {
    const auto data = std::make_shared<CharacterScreenModelData>();
    data->CharacterId = characterId;
    data->QueuedTab = tabSelected;
    data->QueuedLocation = queuedLocation;
    data->NeededAmount = neededAmount;
    data->RequiredStat = statType;
    navigation.PushView(GlobalStrings::Views::CharacterView, ScreenEnterAnimationType::None, data);
}

void RestrictionsUtils::ShowWardrobe(const ClothesTagRestriction& clothesTagRestriction,
                                     IScreensNavigationService& navigation, const ITagsService& tagsService,
                                     std::string caller) {
    const auto data = std::make_shared<WardrobeScreenModelData>();
    data->PopScreenOnSave = true;
    data->ClothesTag = clothesTagRestriction.TagId();
    data->Caller = std::move(caller);
    // The tag goes in twice: as an id above, and here as the data the tags service has for it.
    data->AddElement(tagsService.GetTagData(clothesTagRestriction.TagId()));
    navigation.PushView(GlobalStrings::Views::WardrobeView, ScreenEnterAnimationType::None, data);
}

} // namespace Duskmere
