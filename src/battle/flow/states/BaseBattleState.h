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

/// One step of a battle. The flow sets its inputs, changes to it, and goes on once it is completed, or fails with it.
/// Each is made once and used again and again.
class BaseBattleState : public Object, public BaseState {
public:
    bool IsCompleted = false;
    std::shared_ptr<const IStateResult> Result;
    /// What stopped the step, in its hooks or in the work it started.
    std::exception_ptr Failure;

    void Reset() {
        IsCompleted = false;
        Result = nullptr;
        Failure = nullptr;
    }

    void Dispose() override { _flows.Close(); }

protected:
    template <std::derived_from<IStateResult> T>
    void CompleteWith(T result) {
        Result = std::make_shared<T>(std::move(result));
        IsCompleted = true;
    }

    /// For work that goes on after `OnEnter`. It stops when the battle is torn down, and its failure is the state's;
    /// once the state is completed, a failure is only logged.
    void Start(Task<> flow);

private:
    Task<> FailWith(Task<> flow);

    CancellationScope _flows;
};

} // namespace Duskmere
