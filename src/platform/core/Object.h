#pragma once

#include <atomic>
#include <concepts>
#include <memory>
#include <mutex>
#include <string>

namespace Platform {

class Object;
class Type;

/// What an object shares with its handles: whether it is still there.
class Lifeline {
public:
    explicit Lifeline(Object& object) : _object(&object) {}

    bool IsAlive() const { return Peek() != nullptr; }
    Object* Peek() const { return _object.load(std::memory_order_acquire); }

    /// Keeps the object in memory for as long as the result is held; empty once it is gone. Safe on any thread.
    std::shared_ptr<Object> Pin() const;

    void Cut();

private:
    mutable std::mutex _mutex;
    std::atomic<Object*> _object;
};

/// The base of services, components, models and assets: things with an identity, owned by `shared_ptr` and referred to
/// by `Handle`.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The description of the object's run-time class.
    const Type& GetType() const;

    /// The class name, unless the class says more.
    virtual std::string ToString() const;

    /// Empties every handle to the object, though it may stay in memory for calls that are under way.
    void Expire() { _lifeline->Cut(); }
    bool IsExpired() const { return !_lifeline->IsAlive(); }

    const std::shared_ptr<Lifeline>& GetLifeline() const { return _lifeline; }

private:
    std::shared_ptr<Lifeline> _lifeline;
    mutable std::atomic<const Type*> _cachedType = nullptr;
};

/// The object behind a pointer to a class or to one of its interfaces; null when it is no `Object`.
template <class T>
Object* ObjectOf(T* pointer) {
    if constexpr (std::derived_from<T, Object>) {
        return const_cast<std::remove_const_t<T>*>(pointer);
    } else if constexpr (std::is_polymorphic_v<T>) {
        return const_cast<Object*>(dynamic_cast<const Object*>(pointer));
    } else {
        return nullptr;
    }
}

/// A share in an object, as in `auto self = Share(this);`. It owns nothing while no `shared_ptr` owns the object.
template <class T>
std::shared_ptr<T> Share(T* pointer) {
    Object* object = ObjectOf(pointer);
    return std::shared_ptr<T>(object ? object->weak_from_this().lock() : nullptr, pointer);
}

} // namespace Platform
