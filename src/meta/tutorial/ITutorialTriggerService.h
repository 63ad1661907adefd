#pragma once

#include <string>

namespace Duskmere {

/// Decides when the game's tutorials run.
class ITutorialTriggerService {
public:
    virtual ~ITutorialTriggerService() = default;

    /// Starts it now, and does not wait for its end.
    virtual void StartTutorial(const std::string& tutorialId) = 0;
    /// Runs the queued tutorial, unless that waits for the reward screens to be claimed.
    virtual void RunNextTutorialIfAvailableBeforeClaimViews() = 0;
};

} // namespace Duskmere
