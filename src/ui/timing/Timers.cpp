/*
 * Three independent components that act after a time. CountDown lowers its remaining seconds each
 * frame and writes them to the label on its node, DelayedCall raises a wired event through the
 * tweener, and EnableInSeconds hides an object and shows it again later.
 */
#include "ui/timing/Timers.h"

#include "platform/animation/tweens/Tweener.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/graphics/Label.h"

namespace Duskmere {

namespace {

constexpr Color AlarmColor{1, 0, 0, 1};

} // namespace

void CountDown::Describe(TypeBuilder<CountDown>& type) {
    using Self = CountDown;
    type.Base<Component>();
    type.Fields<&Self::_totalSeconds, &Self::_enableAlarmSeconsRemaining, &Self::_autoRun>();
    type.Methods<&Self::StartCountDown>();
}

void CountDown::OnStart() {
    // Fetched first, because Show writes to it.
    _text = GetNode().GetComponent<Label>();
    Show(_totalSeconds);
    _isRunning = _autoRun;
    _remainingSeconds = _totalSeconds;
}

void CountDown::OnUpdate() {
    if (!_isRunning || _remainingSeconds <= 0) {
        return;
    }
    // Keeping the time before this frame lets the alarm colour be set only on the frame that
    // crosses the limit: with a limit of 10, the step from 10.01 to 9.99.
    const float previous = std::exchange(_remainingSeconds, _remainingSeconds - DeltaTime());
    if (_remainingSeconds <= 0) {
        _text->SetText("Lol joke");
        _isRunning = false;
    } else if (previous > _enableAlarmSeconsRemaining && _remainingSeconds <= _enableAlarmSeconsRemaining) {
        _text->SetColor(AlarmColor);
    } else {
        Show(_remainingSeconds);
    }
}

void CountDown::Show(float seconds) {
    // Rounds up, so 4.2 reads "5s" and the label does not show "0s" while time remains.
    _text->SetText(Format("{0}s", static_cast<int>(std::ceil(seconds))));
}

void DelayedCall::Describe(TypeBuilder<DelayedCall>& type) {
    type.Base<Component>();
    type.Fields<&DelayedCall::_delay, &DelayedCall::_call>();
    type.Inject<&DelayedCall::_tweener>();
}

void DelayedCall::OnStart() {
    _tweener->DelayedCall(GetNode(), _delay, [call = _call] { Raise(call); });
}

void EnableInSeconds::Describe(TypeBuilder<EnableInSeconds>& type) {
    type.Base<Component>();
    type.Fields<&EnableInSeconds::_objectToEnable, &EnableInSeconds::_waitTime>();
    type.Methods<&EnableInSeconds::EnableObject>();
}

void EnableInSeconds::OnCreate() {
    _objectToEnable->SetActive(false);
    // Called by name, so the string must match the method registered in Describe.
    Invoke("EnableObject", _waitTime);
}

void EnableInSeconds::EnableObject() {
    _objectToEnable->SetActive(true);
}

} // namespace Duskmere
