#include "ui/messages/GenericMessagePopupQueue.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/container/Container.h"
#include "platform/scene/Instantiator.h"
#include "ui/loading/RequireComponent.h"
#include "ui/messages/GenericMessagePopup.h"
#include "ui/messages/IGameEnding.h"

namespace Duskmere {

namespace {

/// Without the popup, no failure after this one can be told to the player either: the game ends with the cause.
std::shared_ptr<GenericMessagePopup> CreateMessagePopup(Container& container) {
    try {
        const auto canvas = container.Resolve<AssetLibrary>()->Load<Template>(GenericMessagePopupQueue::CanvasPath);
        return Share(&RequireComponent<GenericMessagePopup>(container.Resolve<Instantiator>()->Instantiate(*canvas)));
    } catch (...) {
        if (const auto ending = container.TryResolve<IGameEnding>()) {
            ending->Fail(std::current_exception());
        }
        throw;
    }
}

} // namespace

void GenericMessagePopupQueue::PushMessage(std::string title, std::string message, std::function<void()> onClose) {
    _queuedMessages.push_back({std::move(title), std::move(message), std::move(onClose)});
    TryShowNextMessage();
}

void GenericMessagePopupQueue::PushFinalMessage(std::string title, std::string message, std::function<void()> onClose) {
    _queuedMessages.clear();
    _queuedMessages.push_back({std::move(title), std::move(message), std::move(onClose)});
    if (_genericMessagePopup->IsVisible()) {
        ShowNextMessage();
    } else {
        TryShowNextMessage();
    }
}

void GenericMessagePopupQueue::AfterMessages(std::function<void()> then) {
    _queuedMessages.push_back({.OnClose = std::move(then), .Shows = false});
    TryShowNextMessage();
}

void GenericMessagePopupQueue::TryShowNextMessage() {
    if (_queuedMessages.empty() || _genericMessagePopup->IsVisible()) {
        return;
    }
    ShowNextMessage();
}

/// Over the one up, if any: that one is then never closed, and its own close does not run.
void GenericMessagePopupQueue::ShowNextMessage() {
    const QueuedMessage next = std::move(_queuedMessages.front());
    _queuedMessages.pop_front();
    if (!next.Shows) {
        const Handle self(this);
        if (next.OnClose) {
            next.OnClose();
        }
        if (self) {
            self->TryShowNextMessage();
        }
        return;
    }
    _genericMessagePopup->ShowMessage(next.Title, next.Message, [self = Handle(this), onClose = next.OnClose] {
        if (onClose) {
            onClose();
        }
        // Closing may have unloaded the scene that this queue belongs to.
        if (self) {
            self->TryShowNextMessage();
        }
    });
}

void BindMessagePopup(Container& container) {
    container.Bind<GenericMessagePopupQueue>().As<IGenericMessagePopupQueue>();
    container.BindFactory<GenericMessagePopup>(CreateMessagePopup).As<IGenericMessagePopup>();
}

} // namespace Duskmere
