#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Handle.h"
#include "platform/tasks/Task.h"
#include "platform/widgets/Canvas.h"

namespace Tolvane::Weyrholt::Client {

/// Which tutorials the player has completed. Adding and removing say whether they changed anything.
class ITutorialManagerUserData {
public:
    virtual ~ITutorialManagerUserData() = default;

    virtual bool HasCompletedTutorial(const std::string& tutorialId) const = 0;
    virtual bool AddCompletedTutorial(const std::string& tutorialId) = 0;
    virtual bool RemoveCompletedTutorial(const std::string& tutorialId) = 0;
};

/// Runs the tutorials that it is asked to.
class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;

    /// Ends with the tutorial, or with its failure; a restart cancels it. Without a canvas it uses the
    /// `TutorialCanvas`.
    virtual Task<> RunTutorial(std::string tutorialId, bool skipIfCompleted,
                               Handle<Canvas> tutorialCanvas = nullptr) = 0;
    virtual ITutorialManagerUserData& GetUserData() = 0;
};

} // namespace Tolvane::Weyrholt::Client
