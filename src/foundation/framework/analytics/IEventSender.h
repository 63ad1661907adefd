#pragma once

#include "foundation/framework/processing/IIntervalProcessor.h"

#include <string>

namespace Tolvane::Weyrholt::Client {

/// Takes analytics payloads to the backend, in order.
class IEventSender : public virtual IIntervalProcessor {
public:
    /// Queues one payload: the compact JSON text of an object. For the main thread.
    virtual void SendEvent(std::string eventData) = 0;
};

} // namespace Tolvane::Weyrholt::Client
