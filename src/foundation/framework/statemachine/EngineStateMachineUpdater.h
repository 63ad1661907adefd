#pragma once

#include "foundation/framework/statemachine/StateMachine.h"
#include "platform/scene/Component.h"

namespace Tolvane::Weyrholt::Client {

/// Updates a state machine every frame, with the frame's game time.
template <class T>
class EngineStateMachineUpdater : public Component {
public:
    /// Set by whoever makes the machine.
    std::shared_ptr<IStateMachine<T>> StateMachine;

private:
    void OnUpdate() override {
        if (const auto machine = StateMachine) {
            machine->Update(DeltaTime());
        }
    }
};

} // namespace Tolvane::Weyrholt::Client
