/*
 * Builds the card that shows one mission, with a button that leads to its next action.
 * `FromMissionData` fills the card in a fixed order, since later steps read properties set by
 * earlier ones, and asks `FindNextAction` for the first active action not yet completed. That
 * action supplies the description, time slot and place, and the button's command later opens the
 * place stored on the card. The small pin and list title types only expose their properties to
 * binding.
 */
#include "story/screens/MissionCardBindable.h"

#include "characters/rewards/views/MainRewardIconBindable.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"
#include "story/missions/IMissionsService.h"
#include "story/screens/ProgressText.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/screens/map/Places.h"

namespace Duskmere {

namespace {

/// Empty when all of the current step is done.
Handle<const SimActionData> FindNextAction(const IMissionsService& missionsService, const MissionData& mission) {
    const MissionProgression progression = missionsService.GetMissionProgression(mission.MissionId);
    // The service's order decides which action counts as next: with three actions of which only
    // the first is completed, the second is returned.
    for (const auto& action : missionsService.GetActiveUniqueActionsForMission(mission)) {
        if (!progression.IsActionCompleted(action->ActionId)) {
            return action;
        }
    }
    return nullptr;
}

void GoToPlace(IScreensNavigationService& navigation, const LocationId& place) {
    if (place == GlobalStrings::Locations::DORM) {
        navigation.PopViewToCheckpoint(GlobalStrings::Views::MainHubView, ScreenExitAnimationType::None);
    }
    Places::OpenLocation(navigation, place);
}

} // namespace

void MissionCardBindable::Describe(TypeBuilder<MissionCardBindable>& type) {
    using Self = MissionCardBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::MissionId, &Self::Title, &Self::Description, &Self::Available, &Self::IsNew,
                    &Self::ActionsDone, &Self::ActionsCount, &Self::MainReward, &Self::TimeSlot, &Self::HasTimeSlot,
                    &Self::StoryType, &Self::HasContactName, &Self::ContactName, &Self::OnButtonPressed,
                    &Self::LocationName, &Self::LocationId>();
}

std::shared_ptr<MissionCardBindable>
MissionCardBindable::FromMissionData(const IMissionsService& missionsService,
                                     const Handle<IScreensNavigationService>& navigation, const IMapService& mapService,
                                     const MissionData& data) {
    const auto card = std::make_shared<MissionCardBindable>();
    // Set first because `SetActionsDone` reads `MissionId` from the card.
    card->MissionId = data.MissionId;
    card->Available = data.IsAvailable();
    card->IsNew = !missionsService.IsMissionSeen(data.MissionId);
    card->SetActionsDone(missionsService);
    card->ActionsCount = data.GetUniqueActionsCount();
    // Needs both counts in place: on the third of five actions the title becomes the mission's
    // name followed by a coloured "3/5".
    card->Title =
        data.Name + " " + ProgressText::Colored(ProgressText::Fraction(card->ActionsDone, card->ActionsCount));
    // Without a next action the card keeps its default description, place and time slot, and no
    // command is put on the button.
    if (const auto action = FindNextAction(missionsService, data)) {
        card->ShowNextAction(*action, mapService);
        card->SetOnButtonPressed(navigation);
    }
    card->MainReward = std::make_shared<MainRewardIconBindable>(data.Rewards, /*showAmount=*/false);
    card->MainReward->SetOnRewardPressed(navigation, data);
    card->StoryType = data.StoryType;
    if (data.StoryType == StoryType::COMPANION) {
        card->HasContactName = true;
        card->ContactName = data.VolumeId.Name();
    }
    return card;
}

void MissionCardBindable::SetActionsDone(const IMissionsService& missionsService) {
    const bool isStarted = missionsService.HasMissionProgression(MissionId);
    // A mission without progression is on its first action; with two completed the player is on
    // the third, so the result is 3.
    ActionsDone = isStarted ? missionsService.GetMissionProgression(MissionId).ActionsCompleted() + 1 : 1;
}

void MissionCardBindable::ShowNextAction(const SimActionData& action, const IMapService& mapService) {
    Description = action.Description;
    TimeSlot = action.DaySlot;
    HasTimeSlot = action.DaySlot.has_value();
    LocationId = action.LocationId;
    LocationName = Places::NameOf(mapService, action.LocationId);
}

void MissionCardBindable::SetOnButtonPressed(const Handle<IScreensNavigationService>& navigation) {
    // `LocationId` is read from the card at the press, not copied here, so the button follows the
    // property's current value.
    const auto go = [this, navigation] { GoToPlace(*navigation, LocationId); };
    OnButtonPressed = MakeCommand(this, go, &MissionCardBindable::Available);
}

void MissionPinBindable::Describe(TypeBuilder<MissionPinBindable>& type) {
    type.Base<BindableObject>();
    // `IsCompleted` has no flag behind it: it compares `CompletedAlpha` with `CompletedColor`, so
    // the two pin colours must stay different.
    type.Properties<&MissionPinBindable::CompletedAlpha, &MissionPinBindable::IsCompleted>();
}

void MissionsListTitleBindableComponent::Describe(TypeBuilder<MissionsListTitleBindableComponent>& type) {
    type.Base<BindableObject>();
    type.Properties<&MissionsListTitleBindableComponent::Title>();
}

} // namespace Duskmere
