#pragma once

#include "platform/container/Injected.h"
#include "ui/Namespaces.h"
#include "ui/messages/IGenericMessagePopupQueue.h"

#include <deque>

namespace Duskmere {

class IGenericMessagePopup;

/// Lines messages up for one message popup, which it creates with the first.
class GenericMessagePopupQueue final : public Object, public IGenericMessagePopupQueue {
public:
    /// The template of the popup.
    static constexpr char CanvasPath[] = "UI/Popups/GlobalMessageCanvas";

    explicit GenericMessagePopupQueue(Lazy<IGenericMessagePopup> genericMessagePopup)
        : _genericMessagePopup(std::move(genericMessagePopup)) {}

    void PushMessage(std::string title, std::string message, std::function<void()> onClose) override;
    void PushFinalMessage(std::string title, std::string message, std::function<void()> onClose) override;
    void AfterMessages(std::function<void()> then) override;

private:
    struct QueuedMessage {
        std::string Title;
        std::string Message;
        std::function<void()> OnClose;
        /// False for what only waits for the messages before it.
        bool Shows = true;
    };

    void TryShowNextMessage();
    void ShowNextMessage();

    Lazy<IGenericMessagePopup> _genericMessagePopup;
    std::deque<QueuedMessage> _queuedMessages;
};

/// Gives a context a message popup and a queue of its own.
void BindMessagePopup(Container& container);

} // namespace Duskmere
