#pragma once

#include "foundation/eventbus/IEventListener.h"

#include <string>

namespace Tolvane::Weyrholt::Client {

class ITutorialStep;

struct TutorialEvent : IDomainEvent {
    std::string EventName;
};

/// Its `EventName` is the step's id.
struct TutorialStepCompleted : TutorialEvent {
    Handle<ITutorialStep> TutorialStep;
    std::string TutorialId;
    /// Counted from 0.
    int StepNumber = 0;
};

/// Its `EventName` is the button's element id.
struct TutorialButtonClick : TutorialEvent {};

} // namespace Tolvane::Weyrholt::Client
