#pragma once

#include <functional>
#include <string>

namespace Duskmere {

/// Shows messages over everything else, one at a time and in order. It needs no UI scene.
class IGenericMessagePopupQueue {
public:
    virtual ~IGenericMessagePopupQueue() = default;

    virtual void PushMessage(std::string title, std::string message, std::function<void()> onClose = nullptr) = 0;
    /// The game's last message, as it closes: it takes the place of the one up and of those waiting, since what they
    /// would lead back to is going too.
    virtual void PushFinalMessage(std::string title, std::string message, std::function<void()> onClose) = 0;
    /// Runs `then` once the player has closed every message queued so far; at once when none is up.
    virtual void AfterMessages(std::function<void()> then) = 0;
};

} // namespace Duskmere
