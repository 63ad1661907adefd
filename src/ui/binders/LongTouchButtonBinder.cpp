/*
 * Connects the two gestures of a touch button to two bound commands. The bindings fill the command
 * fields, and the subscriptions made on registration run whatever those fields hold.
 */
#include "ui/binders/LongTouchButtonBinder.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/touch/LongTouchButton.h"

namespace Duskmere {

void LongTouchButtonBinder::Describe(TypeBuilder<LongTouchButtonBinder>& type) {
    using Self = LongTouchButtonBinder;
    type.Base<Binder>();
    type.Fields<&Self::_touchPath, &Self::_onLongTouchPath>();
    type.Properties<&Self::_touchCommand, &Self::_longTouchCommand>();
}

void LongTouchButtonBinder::CreateBindings() {
    _target = Require<LongTouchButton>("Require LongTouchButton Component");
    BindIfSet(_touchPath, this, "TouchCommand", BindOptions::Borrowed());
    BindIfSet(_onLongTouchPath, this, "LongTouchCommand", BindOptions::Borrowed());
}

void LongTouchButtonBinder::OnRegistered() {
    // The command is read at the moment of the gesture, so a command bound later is used without
    // subscribing again.
    Hold(_target->OnTouch.Subscribe(this, [this] { TryExecute(_touchCommand); }));
    Hold(_target->OnLongTouch.Subscribe(this, [this] { TryExecute(_longTouchCommand); }));
}

} // namespace Duskmere
