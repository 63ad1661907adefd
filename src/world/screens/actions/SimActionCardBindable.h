#pragma once

#include "characters/catalogue/CharacterEvents.h"
#include "characters/clothes/ClothesEvents.h"
#include "characters/rewards/views/RewardBindable.h"
#include "databinding/Bindables.h"
#include "foundation/eventbus/IEventBus.h"
#include "platform/tasks/CancellationScope.h"
#include "ui/Namespaces.h"
#include "world/actions/SimActionData.h"
#include "world/calendar/CalendarEvents.h"

namespace Duskmere {

class ICalendarService;
class IEnergyService;
class IMapService;
class IScreensNavigationService;
class ITagsService;
class MainRewardIconBindable;

/// One action in a list of things to do, with what keeps it closed. It follows the player's stats, clothes, calendar
/// and energy until it is disposed. Its owner makes it with `container.Create<SimActionCardBindable>(action,
/// progress)`, and sets `OnButtonPressed`.
class SimActionCardBindable final : public BindableObject,
                                    IEventListener<OnStatModified>,
                                    IEventListener<CalendarChangeNotificationEvent>,
                                    IEventListener<ClothesEquippedChanged>,
                                    IEventListener<OnLevelUpCharacter> {
public:
    /// `progress`, such as "2/5", may be empty.
    SimActionCardBindable(Handle<const SimActionData> simAction, const std::string& progress,
                          Handle<IScreensNavigationService> screensNavigationService, Handle<IEventBus> eventBus,
                          Handle<ICalendarService> calendarService, Handle<IEnergyService> energyService,
                          Handle<IMapService> mapService, Handle<ITagsService> tagsService);

    Property<SimActionId> ActionId{this, "ActionId"};
    Property<std::string> Title{this, "Title"};
    Property<std::string> Description{this, "Description"};
    Property<int> EnergyFee{this, "EnergyFee"};
    Property<bool> IsUniqueAction{this, "IsUniqueAction"};
    Property<Duskmere::StoryType> StoryType{this, "StoryType"};
    Property<std::optional<TimeOfDay>> TimeSlot{this, "TimeSlot"};
    Property<bool> HasTimeSlot{this, "HasTimeSlot"};
    Property<std::string> LocationName{this, "LocationName"};
    Property<std::shared_ptr<MainRewardIconBindable>> MainReward{this, "MainReward"};
    ListProperty<std::shared_ptr<RewardBindable>> Rewards{this, "Rewards"};
    Property<bool> HasSpecialTooltip{this, "HasSpecialTooltip"};
    Property<std::string> SpecialTooltip{this, "SpecialTooltip"};

    // Once every restriction holds, only the first two of these are kept up.
    Property<bool> AreAllRestrictionsFulfilled{this, "AreAllRestrictionsFulfilled"};
    Property<std::shared_ptr<IRestriction>> NotFulfilledRestriction{this, "NotFulfilledRestriction"};
    CommandProperty OnRestrictionPressed{this, "OnRestrictionPressed"};
    Property<bool> ShowTag{this, "ShowTag"};
    Property<bool> ShowCharacterIcon{this, "ShowCharacterIcon"};
    Property<bool> ShowRestrictionIcon{this, "ShowRestrictionIcon"};
    Property<bool> ShowRestrictionButton{this, "ShowRestrictionButton"};
    Property<Duskmere::CharacterId> CharacterId{this, "CharacterId"};
    Property<std::string> TagName{this, "TagName"};
    Property<Color> TagColor{this, "TagColor"};

    Property<bool> ShouldShowEnergyButton{this, "ShouldShowEnergyButton"};
    Property<std::string> ButtonActionLabel{this, "ButtonActionLabel"};
    CommandProperty OnButtonPressed{this, "OnButtonPressed"};
    /// By the time slot or a lack of energy; restrictions take no part.
    Property<bool> IsActionLocked{this, "IsActionLocked"};
    Property<bool> IsWrongTimeSlot{this, "IsWrongTimeSlot"};
    /// Explains the lock. The template uses it in place of `OnButtonPressed`, which does not check the lock.
    CommandProperty OnLockedButtonPressed{this, "OnLockedButtonPressed"};

    static void Describe(TypeBuilder<SimActionCardBindable>& type);

    void SetAsUniqueAction(const Duskmere::StoryType& storyType);
    void Dispose();

private:
    Task<> OnEvent(OnStatModified) override { return Refresh(); }
    Task<> OnEvent(CalendarChangeNotificationEvent) override { return Refresh(); }
    Task<> OnEvent(ClothesEquippedChanged) override { return Refresh(); }
    Task<> OnEvent(OnLevelUpCharacter) override { return Refresh(); }
    /// Static, so that it does not keep the card in memory.
    static Task<> CheckEnergy(Handle<SimActionCardBindable> card);
    Task<> Refresh();

    void ShowRewards();
    void VerifyRestrictions();
    void ShowRestriction(const IRestriction& restriction);
    void SetupButtonVisuals();
    void SetupAvailability();
    bool HasEnoughEnergy() const;
    void OpenWrongTimeSlotPopup();
    void OpenNotEnoughEnergyPopup();

    Handle<const SimActionData> _simAction;
    Handle<IScreensNavigationService> _screensNavigationService;
    Handle<IEventBus> _eventBus;
    Handle<ICalendarService> _calendarService;
    Handle<IEnergyService> _energyService;
    Handle<ITagsService> _tagsService;
    Subscription _listening;
    CancellationScope _energyPoll;
};

} // namespace Duskmere
