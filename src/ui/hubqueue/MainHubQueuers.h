#pragma once

#include "platform/core/Signal.h"
#include "ui/Namespaces.h"

namespace Duskmere {

// A queuer collects results while the player is elsewhere. Just before the hub pushes screens of its kind, it is asked
// to queue them on the `MainHubPopupOpener`. It raises `RewardAdded` whenever it has collected something.

class IMainHubViewQueuer {
public:
    virtual ~IMainHubViewQueuer() = default;

    Signal<> RewardAdded;
    virtual void QueueViews() = 0;
    /// The ids of the views that `QueueViews` would queue now.
    virtual std::vector<std::string> ViewsToQueue() const = 0;
};

class IMainHubPopupQueuer {
public:
    virtual ~IMainHubPopupQueuer() = default;

    Signal<> RewardAdded;
    virtual void QueuePopups() = 0;
};

class IMainHubToastQueuer {
public:
    virtual ~IMainHubToastQueuer() = default;

    virtual void QueueToasts() = 0;
};

} // namespace Duskmere
