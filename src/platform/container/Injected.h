#pragma once

#include "platform/core/Handle.h"
#include "platform/reflection/TypeKey.h"

#include <string_view>

namespace Platform {

class Container;

namespace Detail {

/// A service, already cast to the contract it was asked for by.
struct Resolved {
    void* Pointer = nullptr;
    std::shared_ptr<Lifeline> Life;

    template <class T>
    Handle<T> As() const {
        return Handle<T>(static_cast<T*>(Pointer), Life);
    }
};

Resolved Resolve(Container& container, const TypeKey& contract, std::string_view id);
Handle<Container> HandleOf(Container& container);

} // namespace Detail

/// A service that the container fills in before the object wakes. List it in `Describe` with `Inject`.
template <class T>
class Injected : public Handle<T> {
public:
    using Handle<T>::Handle;
    using Handle<T>::operator=;

    void InjectFrom(Container& container, std::string_view id) {
        Handle<T>::operator=(Detail::Resolve(container, KeyOf<T>, id).template As<T>());
    }
};

/// A service that is resolved at its first use, as an injected member or a constructor parameter. It breaks a cycle of
/// constructors and keeps the service from being created early.
template <class T>
class Lazy {
public:
    Lazy() = default;
    explicit Lazy(Handle<T> service) : _service(std::move(service)) {}

    const Handle<T>& Get() const {
        if (!_service.GetLifeline()) {
            _service = Detail::Resolve(*_container, KeyOf<T>, _id).template As<T>();
        }
        return _service;
    }
    T* operator->() const { return Get().operator->(); }
    T& operator*() const { return *Get(); }

    void InjectFrom(Container& container, std::string_view id) {
        _container = Detail::HandleOf(container);
        _id = id;
        _service = nullptr;
    }

private:
    Handle<Container> _container;
    std::string _id;
    mutable Handle<T> _service;
};

} // namespace Platform
