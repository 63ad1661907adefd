#pragma once

#include "databinding/Namespaces.h"
#include "platform/core/Object.h"
#include "platform/core/Subscription.h"

#include <string_view>

namespace Brindle::DataBinding {

/// An empty name means that every property of the sender may have changed.
using PropertyChangedHandler = std::function<void(Object& sender, std::string_view propertyName)>;

/// An object that announces the changes of its properties.
class INotifyPropertyChanged {
public:
    virtual ~INotifyPropertyChanged() = default;

    /// Calls `handler` for as long as the token is held and `listener` lives.
    virtual Subscription SubscribePropertyChanged(const Object& listener, PropertyChangedHandler handler) = 0;
};

} // namespace Brindle::DataBinding
