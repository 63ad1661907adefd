/*
 * Drops each state it is given and answers that the save completed. It reports itself as running,
 * not paused and idle whatever was called before, so callers that check or wait simply go on.
 */
#pragma once

#include "foundation/framework/userstate/IUserStateSaver.h"

namespace Tolvane::Weyrholt::Client {

/// Saves nothing, for running without a backend.
class EmptyUserStateSaver : public Object, public IUserStateSaver {
public:
    bool Paused() const override { return false; }
    void Pause() override {}
    void Resume() override {}
    bool Running() const override { return true; }
    void Start(int) override {}
    void Shutdown() override {}
    void Flush() override {}
    bool WaitUntilIdle(std::chrono::milliseconds) override { return true; }
    Task<RequestResult> QueueUserStateSave(std::string) override { co_return RequestResult::Completed; }
};

} // namespace Tolvane::Weyrholt::Client
