#include "battle/flow/states/BaseBattleState.h"

#include "platform/core/Log.h"

namespace Duskmere {

void BaseBattleState::Start(Task<> flow) {
    _flows.Run(FailWith(std::move(flow)));
}

Task<> BaseBattleState::FailWith(Task<> flow) {
    try {
        co_await flow;
    } catch (const std::exception& failure) {
        // A step that the player's leaving has finished is waited for no more, so its failure would go unseen.
        if (IsCompleted) {
            Log::Exception(failure);
        } else {
            Failure = std::current_exception();
        }
    }
}

} // namespace Duskmere
