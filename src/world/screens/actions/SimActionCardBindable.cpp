/*
 * Turns one action into the card shown for it and keeps its closed or open state current. The
 * constructor fills in the fixed parts, such as title, rewards and location, then works out the
 * restrictions and the button. After that, events about stats, calendar, clothes and levels lead
 * to `Refresh`, and a polling task does the same for energy. Restrictions and the lock are worked
 * out apart: the first explain what the player lacks, the second covers only time slot and energy.
 * `Dispose` must be called to end both the subscription and the poll.
 */
#include "world/screens/actions/SimActionCardBindable.h"

#include "characters/rewards/views/MainRewardIconBindable.h"
#include "characters/tags/ITagsService.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/tasks/Waits.h"
#include "story/screens/ProgressText.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/actions/SimActionEvents.h"
#include "world/calendar/ICalendarService.h"
#include "world/energy/IEnergyService.h"
#include "world/map/IMapService.h"
#include "world/restrictions/Restrictions.h"
#include "world/screens/WorldScreenData.h"
#include "world/screens/actions/ActionRewards.h"
#include "world/screens/map/Places.h"
#include "world/screens/restrictions/RestrictionsUtils.h"

namespace Duskmere {

namespace {

// Energy is polled, since none of the events that the card subscribes to reports it.
constexpr std::chrono::milliseconds EnergyPollInterval{500};

std::string TitlePrefix(const StoryType& storyType) {
    if (storyType == StoryType::MAIN) {
        return "Main Story | ";
    }
    if (storyType == StoryType::COMPANION) {
        return "Contact Story | ";
    }
    if (storyType == StoryType::GRINDING) {
        return "Activity | ";
    }
    if (storyType == StoryType::SIDE) {
        return "Side Story | ";
    }
    // The constructor builds the title, so a card for a story type not listed above cannot be
    // made.
    throw NotSupportedError(Format("Story type {0} is not supported", storyType.Name()));
}

std::string TitleOf(const SimActionData& action, const std::string& progress) {
    const std::string title = TitlePrefix(action.ActionId.StoryType()) + " " + action.Name;
    return progress.empty() ? title : title + " " + ProgressText::Colored(progress);
}

/// Absent for a restriction that is not about a character's growth.
std::optional<CharacterId> CharacterToGrow(const IRestriction& restriction) {
    // The getters share no base class, so each kind is tried in turn. A `ClothesTagRestriction`
    // also has a character, but ends up absent here, because the card shows its tag instead.
    if (const auto* bond = dynamic_cast<const CharacterBondLevelRestriction*>(&restriction)) {
        return bond->CharacterId();
    }
    if (const auto* level = dynamic_cast<const CharacterLevelRestriction*>(&restriction)) {
        return level->CharacterId();
    }
    if (const auto* stat = dynamic_cast<const StatRestriction*>(&restriction)) {
        return stat->CharacterId();
    }
    return std::nullopt;
}

} // namespace

SimActionCardBindable::SimActionCardBindable(Handle<const SimActionData> simAction, const std::string& progress,
                                             Handle<IScreensNavigationService> screensNavigationService,
                                             Handle<IEventBus> eventBus, Handle<ICalendarService> calendarService,
                                             Handle<IEnergyService> energyService, Handle<IMapService> mapService,
                                             Handle<ITagsService> tagsService)
    : _simAction(std::move(simAction)), _screensNavigationService(std::move(screensNavigationService)),
      _eventBus(std::move(eventBus)), _calendarService(std::move(calendarService)),
      _energyService(std::move(energyService)), _tagsService(std::move(tagsService)) {
    ActionId = _simAction->ActionId;
    Title = TitleOf(*_simAction, progress);
    Description = _simAction->Description;
    VerifyRestrictions();
    // Must be set before `SetupButtonVisuals`, because `HasEnoughEnergy` compares the player's
    // points with this property.
    EnergyFee = _simAction->EnergyCost;
    TimeSlot = _simAction->DaySlot;
    HasTimeSlot = _simAction->DaySlot.has_value();
    ShowRewards();
    SpecialTooltip = _simAction->SpecialTooltip();
    HasSpecialTooltip = !SpecialTooltip->empty();
    // The map service is needed only for this name, so the card keeps no handle to it.
    LocationName = Places::NameOf(*mapService, _simAction->LocationId);
    SetupButtonVisuals();

    // Listening and polling start last, when the values that `Refresh` depends on are in place.
    _listening = _eventBus->Subscribe<OnStatModified, CalendarChangeNotificationEvent, ClothesEquippedChanged,
                                      OnLevelUpCharacter>(this);
    _energyPoll.Run(CheckEnergy(this));
}

void SimActionCardBindable::Describe(TypeBuilder<SimActionCardBindable>& type) {
    using Self = SimActionCardBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::ActionId, &Self::Title, &Self::Description, &Self::EnergyFee, &Self::IsUniqueAction,
                    &Self::StoryType, &Self::TimeSlot, &Self::HasTimeSlot, &Self::LocationName, &Self::MainReward,
                    &Self::Rewards, &Self::HasSpecialTooltip, &Self::SpecialTooltip>();
    type.Properties<&Self::AreAllRestrictionsFulfilled, &Self::NotFulfilledRestriction, &Self::OnRestrictionPressed,
                    &Self::ShowTag, &Self::ShowCharacterIcon, &Self::ShowRestrictionIcon, &Self::ShowRestrictionButton,
                    &Self::CharacterId, &Self::TagName, &Self::TagColor>();
    type.Properties<&Self::ShouldShowEnergyButton, &Self::ButtonActionLabel, &Self::OnButtonPressed,
                    &Self::IsActionLocked, &Self::IsWrongTimeSlot, &Self::OnLockedButtonPressed>();
}

// The constructor sets neither property, so the owner of the card calls this for a unique action.
void SimActionCardBindable::SetAsUniqueAction(const Duskmere::StoryType& storyType) {
    IsUniqueAction = true;
    StoryType = storyType;
}

void SimActionCardBindable::Dispose() {
    _energyPoll.Close();
    _listening.Reset();
}

Task<> SimActionCardBindable::CheckEnergy(Handle<SimActionCardBindable> card) {
    // The loop has no exit of its own; closing `_energyPoll` is what ends it.
    while (true) {
        co_await Delay(EnergyPollInterval);
        // Equal values mean that the lock may be out of step with the energy. With a fee of 5, a
        // rise from 4 points to 5 leaves the card locked with enough energy: both are true, and
        // the refresh unlocks it.
        if (card->IsActionLocked == card->HasEnoughEnergy()) {
            co_await card->Refresh();
        }
    }
}

// Shared by the event handlers and the poll. It is no coroutine: the work is done before the task
// is returned. Title, rewards and location are left as the constructor set them.
Task<> SimActionCardBindable::Refresh() {
    VerifyRestrictions();
    SetupButtonVisuals();
    return {};
}

void SimActionCardBindable::ShowRewards() {
    const auto groups = _simAction->RewardsToDisplay();
    MainReward = std::make_shared<MainRewardIconBindable>(groups, /*showAmount=*/false);
    MainReward->SetOnRewardPressed(_screensNavigationService, *_simAction);
    AddRewardsOf(groups, *Rewards);
}

void SimActionCardBindable::VerifyRestrictions() {
    // Visibility comes first, so an unmet availability restriction is shown only when every
    // visibility restriction holds.
    auto restriction = _simAction->VisibilityRestrictions.GetFirstRestrictionNotFulfilled();
    if (!restriction) {
        restriction = _simAction->AvailabilityRestrictions.GetFirstRestrictionNotFulfilled();
    }
    AreAllRestrictionsFulfilled = restriction == nullptr;
    // `Set` stands on the left so that it runs for null too. Null then skips the block, and the
    // details keep the values of the last unmet restriction.
    if (NotFulfilledRestriction.Set(restriction) && restriction) {
        ShowRestriction(*restriction);
        OnRestrictionPressed = RestrictionsUtils::GetRestrictionCommand(*restriction, _screensNavigationService,
                                                                        _tagsService, *_simAction);
    }
}

// Picks one way to show the restriction. A tag is shown for clothes, a character icon for bond,
// level or stat, and the general icon for other kinds. One that waits for a story action gets no
// icon and no button. A `StatRestriction`, for example, sets `ShowCharacterIcon` and
// `ShowRestrictionButton` and clears the other two flags.
void SimActionCardBindable::ShowRestriction(const IRestriction& restriction) {
    const auto* clothes = dynamic_cast<const ClothesTagRestriction*>(&restriction);
    const auto character = CharacterToGrow(restriction);
    const bool waitsForStory = dynamic_cast<const UniqueActionCompletedRestriction*>(&restriction) != nullptr;

    ShowTag = clothes != nullptr;
    ShowCharacterIcon = character.has_value();
    ShowRestrictionIcon = !clothes && !character && !waitsForStory;
    ShowRestrictionButton = !waitsForStory;
    if (clothes) {
        const TagData& tag = _tagsService->GetTagData(clothes->TagId());
        TagName = tag.Name;
        // A color that cannot be parsed leaves the present one in place.
        TagColor = Color::TryParse(tag.ColorHex).value_or(TagColor);
    }
    if (character) {
        CharacterId = *character;
    }
}

void SimActionCardBindable::SetupButtonVisuals() {
    SetupAvailability();
    const bool isSubscription = _simAction->Mechanic == GrindingActionMechanic::SUBSCRIPTION;
    // Subscriptions and invitations have a plain labelled button instead of the one with the
    // energy fee. For other actions the label is left untouched, since it is not needed.
    ShouldShowEnergyButton = !isSubscription && _simAction->ActionType != SimActionType::INVITE;
    if (!ShouldShowEnergyButton) {
        ButtonActionLabel = isSubscription ? "Go" : "Invite";
    }
}

void SimActionCardBindable::SetupAvailability() {
    // An invitation is checked once the player has chosen whom to invite.
    const bool canLock = _simAction->ActionType != SimActionType::INVITE;
    // An action without a day slot can be played at any time, so it is never in the wrong one.
    IsWrongTimeSlot = canLock && _simAction->DaySlot && *_simAction->DaySlot != _calendarService->GetTimeOfDay();
    // With a fee of 5 and 3 points the card locks; an invitation stays open even then.
    IsActionLocked = canLock && (IsWrongTimeSlot || !HasEnoughEnergy());

    // When both reasons apply, the time slot is the one explained.
    const auto explain = IsWrongTimeSlot ? &SimActionCardBindable::OpenWrongTimeSlotPopup
                                         : &SimActionCardBindable::OpenNotEnoughEnergyPopup;
    OnLockedButtonPressed = IsActionLocked ? MakeCommand(this, explain) : nullptr;
}

bool SimActionCardBindable::HasEnoughEnergy() const {
    // Having exactly the fee is enough, and a fee of 0 passes with no points left.
    return _energyService->CurrentEnergyPoints() >= EnergyFee;
}

// The day slot is read without a check: the command that leads here is made only when
// `IsWrongTimeSlot` is set, which requires a slot.
void SimActionCardBindable::OpenWrongTimeSlotPopup() {
    _screensNavigationService->PushPopup(GlobalStrings::Popups::WrongTimeSlotPopup, /*onTop=*/false,
                                         ScreenEnterAnimationType::None,
                                         std::make_shared<WrongTimeSlotPopupViewData>(*_simAction->DaySlot));
}

void SimActionCardBindable::OpenNotEnoughEnergyPopup() {
    // The event is sent without waiting for its listeners, so they do not hold up the popup.
    _eventBus->Dispatch(OutOfEnergyEvent{.SimActionId = ActionId}).Forget();
    _screensNavigationService->PushPopup(GlobalStrings::Popups::NotEnoughEnergyPopup, /*onTop=*/false,
                                         ScreenEnterAnimationType::None);
}

} // namespace Duskmere
