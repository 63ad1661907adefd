#pragma once

#include "characters/rewards/views/RewardBindable.h"
#include "foundation/eventbus/IEventBus.h"
#include "foundation/game/ids/WorldIds.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

class ICalendarService;
class IEnergyService;
class IMapService;
class IScreensNavigationService;
class ISimActionService;

/// Says when an action can be played, and offers to let the time pass until then.
class WrongTimeSlotPopupViewModel final : public ViewModelBase {
public:
    Property<std::string> CorrectTimeOfDayName{this, "CorrectTimeOfDayName"};
    CommandProperty OnSkipTimeButtonPressed{this, "OnSkipTimeButtonPressed", &WrongTimeSlotPopupViewModel::SkipTime};

    static void Describe(TypeBuilder<WrongTimeSlotPopupViewModel>& type);

private:
    void OnStart() override;
    void SkipTime();

    TimeOfDay _correctTimeOfDay;
    Injected<ICalendarService> _calendarService;
    Injected<IEventBus> _eventBus;
    Injected<IScreensNavigationService> _screensNavigationService;
};

/// Says how long it was until the next energy point when the popup opened.
class NotEnoughEnergyPopupViewModel final : public ViewModelBase {
public:
    Property<std::string> RestoreTime{this, "RestoreTime"};
    /// The energy counter opens this popup too, also when there is nothing to wait for.
    Property<bool> IsFull{this, "IsFull"};

    static void Describe(TypeBuilder<NotEnoughEnergyPopupViewModel>& type);
    static std::string FormatRestoreTime(int seconds);

private:
    void OnStart() override;

    Injected<IEnergyService> _energyService;
};

/// Says that the main story has been played to its end.
class EndOfContentPopupViewModel final : public ViewModelBase {};

/// Announces a repeatable activity, and leads to its place.
class UnlockGrindingActionPopupViewModel final : public ViewModelBase {
public:
    Property<std::string> ActionName{this, "ActionName"};
    Property<LocationId> Location{this, "Location"};
    Property<std::string> LocationName{this, "LocationName"};
    Property<std::string> Description{this, "Description"};
    CommandProperty OnClaimButtonPressed{this, "OnClaimButtonPressed", &UnlockGrindingActionPopupViewModel::Claim};
    ListProperty<std::shared_ptr<RewardBindable>> Rewards{this, "Rewards"};

    static void Describe(TypeBuilder<UnlockGrindingActionPopupViewModel>& type);

private:
    void OnStart() override;
    void Claim();

    Injected<ISimActionService> _simActionService;
    Injected<IMapService> _mapService;
    Injected<IScreensNavigationService> _screensNavigationService;
};

} // namespace Duskmere
