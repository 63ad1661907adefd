#pragma once

#include "platform/animation/tweens/Tween.h"

namespace Platform {

// A tween checks that its node is still there before each step, so these may hold plain references.

/// Writes values from what `read` gives at the first step to exactly `to`.
template <class T, class Read, class Write>
Tween::Step StepTowards(T to, Read read, Write write) {
    return [to, read, write = std::move(write), from = std::optional<T>()](float progress) mutable {
        if (!from) {
            from = read();
        }
        write(progress == 1 ? to : *from + (to - *from) * progress);
    };
}

/// Steps a value that has a getter and a setter.
template <class Owner, class T>
Tween::Step StepMember(Owner& owner, T to, auto get, auto set) {
    return StepTowards(to, [&owner, get] { return (owner.*get)(); }, [&owner, set](T value) { (owner.*set)(value); });
}

/// Steps one axis of a vector, and leaves the others to whoever else moves them.
template <class Owner>
Tween::Step StepAxis(Owner& owner, int axis, float to, auto get, auto set) {
    const auto write = [&owner, axis, get, set](float value) {
        auto vector = (owner.*get)();
        vector[axis] = value;
        (owner.*set)(vector);
    };
    return StepTowards(to, [&owner, axis, get] { return (owner.*get)()[axis]; }, write);
}

} // namespace Platform
