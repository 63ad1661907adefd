#pragma once

#include "foundation/Namespaces.h"
#include "foundation/framework/processing/IIntervalProcessor.h"
#include "platform/tasks/Task.h"

namespace Tolvane::Weyrholt::Client {

/// Takes the player's whole state to the backend.
class IUserStateSaver : public virtual IIntervalProcessor {
public:
    enum class RequestResult { Completed, Failed, Superseded };

    /// Replaces whatever state is still waiting. The task is cancelled if the session expires first.
    virtual Task<RequestResult> QueueUserStateSave(std::string userState) = 0;
};

} // namespace Tolvane::Weyrholt::Client
