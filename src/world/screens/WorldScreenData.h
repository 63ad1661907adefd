#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/ItemIds.h"
#include "ui/screens/IScreenData.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

// What the world's screens are opened with. Their ids are in `GlobalStrings`.

struct BoroughAreaScreenModelData final : IScreenData {
    /// The area around the player's room, where the map opens unless another was chosen.
    static constexpr char DefaultAreaId[] = "Borough1_Area 1";

    explicit BoroughAreaScreenModelData(StringId areaId = StringId(DefaultAreaId)) : AreaId(std::move(areaId)) {}

    StringId AreaId;

    static void Describe(TypeBuilder<BoroughAreaScreenModelData>& type);
};

struct InsideLocationPopupScreenModelData final : IScreenData {
    explicit InsideLocationPopupScreenModelData(Duskmere::LocationId locationId) : LocationId(std::move(locationId)) {}

    Duskmere::LocationId LocationId;
};

struct InsideLockedLocationPopupScreenModelData final : IScreenData {
    explicit InsideLockedLocationPopupScreenModelData(Duskmere::LocationId locationId)
        : LocationId(std::move(locationId)) {}

    Duskmere::LocationId LocationId;
};

/// What the player is short of. "PossibleActionsPopup" is always opened with one of the three kinds below.
struct PossibleActionsPopupViewModelData : IScreenData {
    Handle<const Duskmere::SimActionData> SimActionData;
    Duskmere::CharacterId CharacterId;
    /// Where to return to after one of the popup's actions.
    std::optional<LocationId> QueuedLocation;
    int Amount = 0;
    int NeededAmount = 0;
};

struct PossibleActionsPopupStatsViewModelData final : PossibleActionsPopupViewModelData {
    Duskmere::StatType StatType;
};

struct PossibleActionsPopupLevelUpItemViewModelData final : PossibleActionsPopupViewModelData {
    Duskmere::LevelUpItemId LevelUpItemId;
};

struct PossibleActionsPopupShardsViewModelData final : PossibleActionsPopupViewModelData {};

struct PossibleStatActionsPopupScreenModelData final : IScreenData {
    Duskmere::StatType StatType;
    /// The action to leave out.
    Handle<const Duskmere::SimActionData> SimActionData;
};

struct WrongTimeSlotPopupViewData final : IScreenData {
    explicit WrongTimeSlotPopupViewData(TimeOfDay correctTimeOfDay) : CorrectTimeOfDay(std::move(correctTimeOfDay)) {}

    TimeOfDay CorrectTimeOfDay;
};

struct EndOfContentPopupViewModelData final : IScreenData {};

struct UnlockGrindingActionPopupViewModelData final : IScreenData {
    explicit UnlockGrindingActionPopupViewModelData(SimActionId actionId) : ActionId(std::move(actionId)) {}

    SimActionId ActionId;
};

struct SubscriptionPopupViewModelData final : IScreenData {
    SubscriptionPopupViewModelData(Handle<const SimActionData> grindingActionData, Duskmere::LocationId locationId)
        : GrindingActionData(std::move(grindingActionData)), LocationId(std::move(locationId)) {}

    Handle<const SimActionData> GrindingActionData;
    Duskmere::LocationId LocationId;
};

struct SubscriptionExpirationPopupViewModelData final : IScreenData {
    SubscriptionExpirationPopupViewModelData(Duskmere::SimActionId simActionId, Duskmere::LocationId locationId)
        : SimActionId(std::move(simActionId)), LocationId(std::move(locationId)) {}

    Duskmere::SimActionId SimActionId;
    Duskmere::LocationId LocationId;
};

} // namespace Duskmere
