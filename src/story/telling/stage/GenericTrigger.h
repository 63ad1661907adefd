#pragma once

#include "foundation/game/ids/StoryIds.h"
#include "platform/core/Signal.h"

namespace Duskmere {

/// A one-shot signal from a model to its view, which carries a value.
template <class T>
class GenericTrigger final : public Object {
public:
    Signal<T> SetTransition;

    void SetTrigger(T value) { SetTransition.Raise(std::move(value)); }
};

using DialogModeCharacterTransitionTrigger = GenericTrigger<CharacterTransitionType>;

} // namespace Duskmere
