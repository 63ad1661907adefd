#pragma once

#include "databinding/bindables/Bindable.h"
#include "platform/core/Errors.h"

#include <string>

namespace Brindle::DataBinding {

/// A value that is shown on screen: `Property<int> Level{this, "Level"};`. It reads like a `T`, and assigning to it
/// announces the change when the value differs. The name must be the member's own.
template <class T>
class Property {
    static constexpr bool CanBeEmpty = std::is_class_v<T> && requires(const T& value) { value.operator->(); };

public:
    using ValueType = T;

    Property(Bindable* owner, std::string_view name, T initial = {})
        : _owner(*owner), _name(name), _value(std::move(initial)) {}
    Property(const Property&) = delete;

    const T& Get() const { return _value; }
    operator const T&() const { return _value; }

    /// Says whether the value changed.
    bool Set(T value) { return _owner.SetProperty(_value, std::move(value), _name); }

    void operator=(T value) { Set(std::move(value)); }
    void operator=(const Property& other) { Set(other._value); }
    void operator+=(const T& amount) { Set(_value + amount); }
    void operator-=(const T& amount) { Set(_value - amount); }

    /// Announces the present value again, for one that changed in place.
    void Notify() const { _owner.NotifyPropertyChanged(_name); }

    /// Reaches through a pointer, handle or optional, and throws `NullReferenceError` when that is empty.
    auto* operator->() const {
        if constexpr (CanBeEmpty) {
            if (!_value) {
                throw NullReferenceError("Property " + std::string(_name) + " holds nothing");
            }
            return &*_value;
        } else {
            return &_value;
        }
    }

    explicit operator bool() const
        requires CanBeEmpty
    {
        return static_cast<bool>(_value);
    }

    /// Numbers and enumerations compare through the implicit read.
    template <class Other>
        requires std::is_class_v<T> && std::convertible_to<const Other&, T>
    friend bool operator==(const Property& property, const Other& other) {
        return AreEqual<T>(property._value, other);
    }

private:
    Bindable& _owner;
    std::string_view _name;
    T _value;
};

/// A property that starts out holding a new `T`.
template <class T>
class ObjectProperty : public Property<std::shared_ptr<T>> {
public:
    ObjectProperty(Bindable* owner, std::string_view name)
        : Property<std::shared_ptr<T>>(owner, name, std::make_shared<T>()) {}

    using Property<std::shared_ptr<T>>::operator=;

    T& operator*() const { return *this->operator->(); }
};

} // namespace Brindle::DataBinding
