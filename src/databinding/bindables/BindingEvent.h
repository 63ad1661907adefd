#pragma once

#include "databinding/bindables/INotifyPropertyChanged.h"

#include <vector>

namespace Brindle::DataBinding {

/// The handlers of one bindable object, in the order they were added. Every property change passes through here, so a
/// notification copies nothing and counts no references. A handler added during a notification waits for the next one,
/// a removed one is not called any more, and a handler may destroy the event.
class BindingEvent {
public:
    BindingEvent() = default;
    BindingEvent(const BindingEvent&) = delete;
    BindingEvent& operator=(const BindingEvent&) = delete;
    ~BindingEvent();

    /// Ending the token removes the handler. An empty handler is ignored.
    Subscription Add(const Object& listener, PropertyChangedHandler action);

    void Invoke(Object& sender, std::string_view propertyName);

private:
    struct Entry;
    class Notification;

    std::vector<std::shared_ptr<Entry>> _actionList;
    Notification* _innermost = nullptr;
};

} // namespace Brindle::DataBinding
