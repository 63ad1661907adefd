/*
 * Carries out calls wired up as data, handing the method name and optional text argument to the
 * target node's CallMethod.
 */
#include "platform/scene/WiredEvent.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"

namespace Platform {

void WiredCall::Describe(TypeBuilder<WiredCall>& type) {
    type.Fields<&WiredCall::Target, &WiredCall::Method, &WiredCall::Argument>();
}

// The event is copied, so a call that changes or destroys its owner does not disturb the loop.
// Calls made before a failing one stay made.
void Raise(WiredEvent event) {
    for (const WiredCall& call : event) {
        if (!call.Target->CallMethod(call.Method, call.Argument)) {
            throw InvalidOperationError(Format("Nothing on {0} has the method {1}", *call.Target, call.Method));
        }
    }
}

} // namespace Platform
