/*
 * Times a press frame by frame and raises at most one of two outcomes. Pointer down sets
 * _clicking, and whichever comes first, the click or the time limit, ends the press through
 * EndPress.
 */
#include "ui/touch/LongTouchButton.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/tasks/MainLoop.h"

namespace Duskmere {

void LongTouchButton::Describe(TypeBuilder<LongTouchButton>& type) {
    using Self = LongTouchButton;
    type.Base<Component>();
    type.Fields<&Self::_timeForLongTouch, &Self::_onTouch, &Self::_onLongTouch>();
    type.Methods<&Self::ConsumeClicking>();
}

void LongTouchButton::OnPointerDown(const PointerEvent&) {
    _clicking = true;
    _elapsedTime = 0;
}

void LongTouchButton::OnPointerClick(const PointerEvent&) {
    if (_clicking) {
        EndPress(_onTouch, OnTouch);
    }
}

void LongTouchButton::OnUpdate() {
    if (!_clicking) {
        return;
    }
    _elapsedTime += MainLoop::Current().UnscaledDeltaTime();
    // With a limit of 0.5 and frames of 0.2 seconds, the third update reaches 0.6 and raises.
    if (_elapsedTime >= _timeForLongTouch) {
        EndPress(_onLongTouch, OnLongTouch);
    }
}

void LongTouchButton::EndPress(const WiredEvent& wired, const Signal<>& signal) {
    // Cleared before raising, so a click that follows a long touch finds no press to end.
    ConsumeClicking();
    Raise(wired);
    signal.Raise();
}

} // namespace Duskmere
