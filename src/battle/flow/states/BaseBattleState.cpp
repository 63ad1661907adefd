#include "battle/flow/states/BaseBattleState.h"

namespace Duskmere {

void BaseBattleState::Start(Task<> flow) {
    _flows.Run(FailWith(std::move(flow)));
}

Task<> BaseBattleState::FailWith(Task<> flow) {
    try {
        co_await flow;
    } catch (const std::exception&) {
        Failure = std::current_exception();
    }
}

} // namespace Duskmere
