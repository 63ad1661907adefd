#pragma once

#include "databinding/bindables/BindingEvent.h"
#include "databinding/bindables/Equality.h"

namespace Brindle::DataBinding {

/// What the three bindable bases share: the handlers, and the ways to announce a change to them.
class Bindable : public INotifyPropertyChanged {
public:
    Subscription SubscribePropertyChanged(const Object& listener, PropertyChangedHandler handler) final {
        return _bindingEvent.Add(listener, std::move(handler));
    }

protected:
    explicit Bindable(Object* self) : _self(*self) {}

    /// For a property that is worked out by a getter; a `Property` announces itself.
    void NotifyPropertyChanged(std::string_view propertyName) { _bindingEvent.Invoke(_self, propertyName); }
    void NotifyAllPropertiesChanged() { NotifyPropertyChanged({}); }

    /// Stores and announces a value that differs, and says whether it did.
    template <class T>
    bool SetProperty(T& storage, std::type_identity_t<T> value, std::string_view propertyName) {
        if (AreEqual(storage, value)) {
            return false;
        }
        // The old value lasts until all have heard, so that an object is not freed under those who still show it.
        [[maybe_unused]] const T previous = std::exchange(storage, std::move(value));
        NotifyPropertyChanged(propertyName);
        return true;
    }

    /// The same for a value that `updateAction` stores elsewhere.
    template <class T, std::invocable<T> Update>
    bool SetProperty(const T& currentValue, std::type_identity_t<T> value, Update updateAction,
                     std::string_view propertyName) {
        if (AreEqual(currentValue, value)) {
            return false;
        }
        updateAction(std::move(value));
        NotifyPropertyChanged(propertyName);
        return true;
    }

private:
    template <class T>
    friend class Property;

    Object& _self;
    BindingEvent _bindingEvent;
};

} // namespace Brindle::DataBinding
