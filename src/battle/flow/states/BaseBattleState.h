#pragma once

#include "foundation/Namespaces.h"
#include "foundation/framework/statemachine/StateMachine.h"
#include "platform/core/Object.h"
#include "platform/tasks/CancellationScope.h"

namespace Duskmere {

/// What a state hands back to the flow that waits for it.
struct IStateResult {
    virtual ~IStateResult() = default;
};

/// One step of a battle. The flow sets its inputs, changes to it, and goes on once it is completed. Each is made once
/// and used again and again.
class BaseBattleState : public Object, public BaseState {
public:
    bool IsCompleted = false;
    std::shared_ptr<const IStateResult> Result;

    void Reset() {
        IsCompleted = false;
        Result = nullptr;
    }

    void Dispose() override { _flows.Close(); }

protected:
    template <std::derived_from<IStateResult> T>
    void CompleteWith(T result) {
        Result = std::make_shared<T>(std::move(result));
        IsCompleted = true;
    }

    /// For work that goes on after `OnEnter`. It stops when the battle is torn down.
    void Start(Task<> flow) { _flows.Run(std::move(flow)); }

private:
    CancellationScope _flows;
};

} // namespace Duskmere
