#pragma once

#include "platform/core/Errors.h"
#include "platform/scene/Node.h"
#include "ui/screens/IScreenData.h"
#include "ui/stacks/ScreenSettings.h"

namespace Duskmere {

/// A checkpoint cannot be set or found.
class InvalidDataError : public Error {
public:
    using Error::Error;
};

/// A stack of screens: the children of one node, of which the last is the top and has the index 0.
class IScreensManager {
public:
    virtual ~IScreensManager() = default;

    /// Throws when the stack is empty.
    virtual std::string CurrentId() const = 0;
    /// Empty past the bottom.
    virtual Handle<Node> GetAtIndex(int index) const = 0;
    Handle<Node> GetCurrent() const { return GetAtIndex(0); }

    virtual void Pop(PopScreenSettings settings, OnExitAnimationFinishedDelegate animationFinishedCallback) = 0;
    virtual void PopAll() = 0;
    /// Only the top screen is animated.
    virtual void PopScreens(int amount, PopScreenSettings settings) = 0;

    virtual void SetCheckpoint(const std::string& checkpointId) = 0;
    virtual void PopToCheckpoint(const std::string& checkpointId, PopScreenSettings settings) = 0;
    /// -1 when no screen bears it.
    virtual int GetCheckpointIndex(const std::string& checkpointId) const = 0;
};

class IViewsManager : public virtual IScreensManager {
public:
    virtual void Push(const std::string& id, ScreenDataPtr screenData, const ShowScreenSettings& settings) = 0;
    virtual void Set(const std::string& id, ScreenDataPtr screenData, const SetScreenSettings& settings) = 0;
    bool HasViewCheckpoint(const std::string& checkpointId) const { return GetCheckpointIndex(checkpointId) >= 0; }
};

/// A stack whose screens lie over a view.
class IOverlaysManager : public virtual IScreensManager {
public:
    virtual void Push(const std::string& id, ScreenDataPtr screenData, const ShowPopupScreenSettings& settings) = 0;
};

class IPopupsManager : public virtual IOverlaysManager {
public:
    virtual void PushOverall(const std::string& id, ScreenDataPtr screenData,
                             const ShowPopupScreenSettings& settings) = 0;
    virtual void PopOverall(const std::string& id, ScreenExitAnimationType animationType) = 0;
    virtual bool HasPopupsOpened() const = 0;
};

class IToastsManager : public virtual IOverlaysManager {};

} // namespace Duskmere
