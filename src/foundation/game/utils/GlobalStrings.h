#pragma once

#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/ids/WorldIds.h"

#include <array>

/// Names that several features share. A screen's id is the name of its template.
namespace Duskmere::GlobalStrings {

namespace Views {
inline constexpr char BoroughAreaView[] = "BoroughAreaView";
inline constexpr char CityMapView[] = "CityMapView";
inline constexpr char CharacterStatsView[] = "CharacterStatsView";
inline constexpr char CharacterView[] = "CharacterView";
inline constexpr char CheatCampaignView[] = "CheatCampaignView";
inline constexpr char MainHubView[] = "MainHubView";
inline constexpr char WardrobeView[] = "WardrobeView";
inline constexpr char StoryTabsView[] = "StoryTabsView";
inline constexpr char ContactListView[] = "ContactListView";
inline constexpr char FullRewardListView[] = "FullRewardListView";
inline constexpr char CharacterSelectionView[] = "CharacterSelectionView";
inline constexpr char GDPRView[] = "GDPRView";

/// Each of the above. The asset check holds every one to its template, so an id opened in code joins it here.
inline constexpr std::array All{BoroughAreaView,   CityMapView,        CharacterStatsView,     CharacterView,
                                CheatCampaignView, MainHubView,        WardrobeView,           StoryTabsView,
                                ContactListView,   FullRewardListView, CharacterSelectionView, GDPRView};
} // namespace Views

namespace Popups {
inline constexpr char GameConsolePopup[] = "GameConsolePopup";
inline constexpr char InsideLocationPopup[] = "InsideLocationPopup";
inline constexpr char InsideLockedLocationPopup[] = "InsideLockedLocationPopup";
inline constexpr char InviteContactPopup[] = "InviteContactPopup";
inline constexpr char LoadingPopup[] = "LoadingPopup";
inline constexpr char TagFilterListPopup[] = "TagFilterListPopup";
inline constexpr char WardrobeMissingClothesPopup[] = "WardrobeMissingClothesPopup";
inline constexpr char UnlockContactPopup[] = "UnlockContactPopup";
inline constexpr char UnlockGrindingActionPopup[] = "UnlockGrindingActionPopup";
inline constexpr char ClothesDescriptionPopup[] = "ClothesDescriptionPopup";
inline constexpr char LevelUpItemDescriptionPopup[] = "LevelUpItemDescriptionPopup";
inline constexpr char SkillDescriptionPopup[] = "SkillDescriptionPopup";
inline constexpr char ShardsDescriptionPopup[] = "ShardsDescriptionPopup";
inline constexpr char SubscriptionPopup[] = "SubscriptionPopup";
inline constexpr char SubscriptionExpirationPopup[] = "SubscriptionExpirationPopup";
inline constexpr char PossibleActionsPopup[] = "PossibleActionsPopup";
inline constexpr char BondLevelUpPopup[] = "BondLevelUpPopup";
inline constexpr char EndOfContentPopup[] = "EndOfContentPopup";
inline constexpr char NotEnoughEnergyPopup[] = "NotEnoughEnergyPopup";
inline constexpr char WrongTimeSlotPopup[] = "WrongTimeSlotPopup";
inline constexpr char GoToSleepPopup[] = "GoToSleepPopup";
inline constexpr char BattleFinishedPopup[] = "BattleFinishedPopup";
inline constexpr char LevelUpCharacterPopup[] = "LevelUpCharacterPopup";
inline constexpr char ActionShopPopup[] = "ActionShopPopup";

/// Each of the above, as with `Views::All`.
inline constexpr std::array All{GameConsolePopup,
                                InsideLocationPopup,
                                InsideLockedLocationPopup,
                                InviteContactPopup,
                                LoadingPopup,
                                TagFilterListPopup,
                                WardrobeMissingClothesPopup,
                                UnlockContactPopup,
                                UnlockGrindingActionPopup,
                                ClothesDescriptionPopup,
                                LevelUpItemDescriptionPopup,
                                SkillDescriptionPopup,
                                ShardsDescriptionPopup,
                                SubscriptionPopup,
                                SubscriptionExpirationPopup,
                                PossibleActionsPopup,
                                BondLevelUpPopup,
                                EndOfContentPopup,
                                NotEnoughEnergyPopup,
                                WrongTimeSlotPopup,
                                GoToSleepPopup,
                                BattleFinishedPopup,
                                LevelUpCharacterPopup,
                                ActionShopPopup};
} // namespace Popups

namespace Toasts {
inline constexpr char GenericToast[] = "GenericToast";

/// Each of the above, as with `Views::All`.
inline constexpr std::array All{GenericToast};
} // namespace Toasts

namespace ResourceTypes {
inline constexpr char TYPE_GENERIC[] = "ResourceGeneric";
inline constexpr char TYPE_LEVEL_ITEM_ID[] = "ResourceLevelItemId";
} // namespace ResourceTypes

namespace Areas {
/// The areas that the city map shows, each with its marker in "CityMapView" and its sheet in "BoroughAreaView". A
/// place's "_Area_ID" names one of them, or the place is on no map.
inline constexpr std::array All{"Borough1_Area 1", "Borough1_Area 2", "Borough2_Area 1"};
} // namespace Areas

namespace Locations {
/// The player's room.
inline const LocationId DORM{"Borough1_Area1_YourRoomDay"};
} // namespace Locations

namespace GrindingActions {
inline const SimActionId RodaAndChill{"GAction_DedirIrere_Alone", StoryType::GRINDING};
} // namespace GrindingActions

} // namespace Duskmere::GlobalStrings
