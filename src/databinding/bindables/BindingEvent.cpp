/*
 * Keeps the handlers as shared entries and calls them in order. Ending a token only marks its
 * entry, and a later `Add` outside any notification erases the dead ones, so indexes hold while
 * `Invoke` runs. Each `Invoke` links a `Notification` on its stack to the one around it, and the
 * destructor hands the entries to that chain.
 */
#include "databinding/bindables/BindingEvent.h"

namespace Brindle::DataBinding {

struct BindingEvent::Entry {
    PropertyChangedHandler Action;
    std::shared_ptr<Lifeline> Listener;
    bool IsRemoved = false;

    bool IsLive() const { return !IsRemoved && Listener->IsAlive(); }
};

/// A notification that is under way. Should the event be destroyed meanwhile, it keeps the running handlers in memory.
class BindingEvent::Notification {
public:
    explicit Notification(BindingEvent& event) : _event(&event), _outer(std::exchange(event._innermost, this)) {}

    ~Notification() {
        if (_event) {
            _event->_innermost = _outer;
        }
    }

    bool HasEvent() const { return _event != nullptr; }

    // A handler that causes another change nests a second notification. Each level forgets the
    // event, which ends its loop, and the outermost keeps the entries because it is the last to
    // finish.
    void OutliveEvent(std::vector<std::shared_ptr<Entry>> entries) {
        _event = nullptr;
        if (_outer) {
            _outer->OutliveEvent(std::move(entries));
        } else {
            _orphans = std::move(entries);
        }
    }

private:
    BindingEvent* _event;
    Notification* _outer;
    std::vector<std::shared_ptr<Entry>> _orphans;
};

BindingEvent::~BindingEvent() {
    if (_innermost) {
        _innermost->OutliveEvent(std::move(_actionList));
    }
}

Subscription BindingEvent::Add(const Object& listener, PropertyChangedHandler action) {
    if (!action) {
        return {};
    }
    if (!_innermost) {
        std::erase_if(_actionList, [](const auto& entry) { return !entry->IsLive(); });
    }
    _actionList.push_back(std::make_shared<Entry>(std::move(action), listener.GetLifeline()));
    return Subscription([added = std::weak_ptr(_actionList.back())] {
        if (const auto entry = added.lock()) {
            entry->IsRemoved = true;
        }
    });
}

void BindingEvent::Invoke(Object& sender, std::string_view propertyName) {
    // Fixed before the first call: with two handlers, one added meanwhile gets index 2 and is not
    // reached.
    const std::size_t count = _actionList.size();
    Notification notification(*this);
    for (std::size_t index = 0; index < count && notification.HasEvent(); ++index) {
        if (const Entry& entry = *_actionList[index]; entry.IsLive()) {
            entry.Action(sender, propertyName);
        }
    }
}

} // namespace Brindle::DataBinding
