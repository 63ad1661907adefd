#pragma once

#include "platform/core/Object.h"

#include <functional>
#include <typeinfo>

namespace Platform {

namespace Detail {
[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);
const std::shared_ptr<Lifeline>& LifelineOf(const Object* object);
} // namespace Detail

/// A weak reference to an `Object`, or to an interface of one. It can be taken in a constructor, is empty once the
/// object is destroyed, and throws `NullReferenceError` when used empty. `T` may be only declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* pointer, std::shared_ptr<Lifeline> lifeline) : _pointer(pointer), _lifeline(std::move(lifeline)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(U* pointer) : _pointer(pointer), _lifeline(pointer ? Detail::LifelineOf(ObjectOf(pointer)) : nullptr) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const std::shared_ptr<U>& pointer) : Handle(pointer.get()) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : _pointer(other.Get()), _lifeline(other.GetLifeline()) {}

    /// Null when empty.
    T* Get() const { return _lifeline && _lifeline->IsAlive() ? _pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        if (T* pointer = Get()) {
            return pointer;
        }
        Detail::ThrowEmptyHandle(typeid(T*));
    }
    T& operator*() const { return *operator->(); }

    /// Keeps the object in memory for the length of a call; null when empty.
    std::shared_ptr<T> Lock() const {
        auto owner = _lifeline ? _lifeline->Pin() : nullptr;
        return owner ? std::shared_ptr<T>(std::move(owner), _pointer) : nullptr;
    }

    /// The same object as another class or interface; empty when it is none.
    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(_lifeline ? _lifeline->Peek() : nullptr));
    }

    const std::shared_ptr<Lifeline>& GetLifeline() const { return _lifeline; }

    /// Handles to one object stay equal after it is destroyed, so they can be keys.
    bool operator==(const Handle& other) const { return _lifeline == other._lifeline; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* _pointer = nullptr;
    std::shared_ptr<Lifeline> _lifeline;
};

template <class T>
Handle(T*) -> Handle<T>;

} // namespace Platform

template <class T>
struct std::hash<Platform::Handle<T>> {
    std::size_t operator()(const Platform::Handle<T>& handle) const {
        return std::hash<const void*>{}(handle.GetLifeline().get());
    }
};
