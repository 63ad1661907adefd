#pragma once

#include "platform/container/Injected.h"
#include "platform/container/Roles.h"
#include "platform/core/Errors.h"
#include "platform/reflection/TypeBuilder.h"

#include <unordered_map>

namespace Platform {

/// A service could not be resolved. The message gives the chain of types that led to it.
class ResolutionError : public InvalidOperationError {
public:
    using InvalidOperationError::InvalidOperationError;
};

namespace Detail {

struct Contract {
    const TypeKey* Key;
    void* (*Cast)(Object* service);
};

struct ServiceBinding {
    /// Serves until `As` names others.
    Contract Self;
    std::vector<Contract> Contracts;
    std::string Id;
    std::function<std::shared_ptr<Object>(Container&)> Make;
    std::shared_ptr<Object> Instance;
    bool IsGiven = false;
    bool IsEager = false;
    bool IsPerResolution = false;
    bool IsBeingMade = false;
};

} // namespace Detail

/// Refines a binding that was just made.
template <class Service>
class BindingOptions {
public:
    explicit BindingOptions(Detail::ServiceBinding& binding) : _binding(binding) {}

    /// The contracts to be resolved by, in place of the class itself; list that too if it is wanted.
    template <class... Contracts>
    BindingOptions As() {
        static_assert((std::is_convertible_v<Service*, Contracts*> && ...));
        (_binding.Contracts.push_back({&KeyOf<Contracts>, &Cast<Contracts>}), ...);
        return *this;
    }

    BindingOptions WithId(std::string id) {
        _binding.Id = std::move(id);
        return *this;
    }

    /// Created when the context is built, not at first need.
    BindingOptions Eager() {
        _binding.IsEager = true;
        return *this;
    }

    /// A new instance for each request; the context keeps them all.
    BindingOptions PerResolution() {
        _binding.IsPerResolution = true;
        return *this;
    }

    template <class Contract>
    static void* Cast(Object* service) {
        return static_cast<Contract*>(dynamic_cast<Service*>(service));
    }

private:
    Detail::ServiceBinding& _binding;
};

/// One context of services. It sees the bindings of its ancestors, and its own shadow theirs. A constructor asks for
/// services by taking `Handle<T>` and `Lazy<T>` parameters, which are resolved depth first, from left to right.
/// `Handle<Container>` resolves to the context that is asked. Main thread only.
class Container final : public Object {
public:
    explicit Container(std::shared_ptr<Container> parent = nullptr);
    ~Container() override;

    Handle<Container> Parent() const { return _parent; }

    /// A class that the container constructs.
    template <class Service>
    BindingOptions<Service> Bind() {
        return BindFactory<Service>([](Container& container) { return container.Create<Service>(); });
    }

    /// A service that `make` creates.
    template <class Service>
    BindingOptions<Service> BindFactory(std::function<std::shared_ptr<Service>(Container&)> make) {
        Detail::ServiceBinding& binding = AddBinding(SelfContract<Service>());
        binding.Make = [make = std::move(make)](Container& container) { return ToObject(make(container)); };
        binding.IsEager = std::derived_from<Service, IInitializable> || std::derived_from<Service, ITickable> ||
                          std::derived_from<Service, IDisposable>;
        return BindingOptions<Service>(binding);
    }

    /// A ready object. It is injected when the context is built, and its handles outlive the context.
    template <class Service>
    BindingOptions<Service> BindInstance(std::shared_ptr<Service> instance) {
        TypeOf<Service>();
        return BindingOptions<Service>(AddInstance(SelfContract<Service>(), ToObject(std::move(instance))));
    }

    /// A ready object under a contract that data names.
    void BindObject(std::shared_ptr<Object> instance, const Type& contract, std::string id);

    /// The latest binding of the nearest context that has one. Throws `ResolutionError`.
    template <class Contract>
    Handle<Contract> Resolve(std::string_view id = {}) {
        return Detail::Resolve(*this, KeyOf<Contract>, id).template As<Contract>();
    }

    /// Empty when nothing is bound.
    template <class Contract>
    Handle<Contract> TryResolve(std::string_view id = {}) {
        return TryResolve(KeyOf<Contract>, id).template As<Contract>();
    }

    /// Every binding in binding order, this context's before its parent's.
    template <class Contract>
    std::vector<Handle<Contract>> ResolveAll(std::string_view id = {}) {
        std::vector<Handle<Contract>> services;
        for (const Detail::Resolved& service : ResolveAll(KeyOf<Contract>, id)) {
            services.push_back(service.As<Contract>());
        }
        return services;
    }

    /// Makes an object that the caller owns. The constructor's first parameters are `extras` and the rest are
    /// resolved; then its injected members are filled and its injection step runs.
    template <class T, class... Extras>
    std::shared_ptr<T> Create(Extras&&... extras) {
        const ChainLink link(KeyOf<T>);
        std::shared_ptr<T> object = Construct<T, 0>(std::forward<Extras>(extras)...);
        TypeOf<T>();
        Inject(*object);
        return object;
    }

    void Inject(Object& object);

    /// Injects the ready objects and creates the eager services, in binding order. After more bindings it may run
    /// again.
    void CreateEagerServices();
    void InitializeServices();
    void Build();

    void Tick();

    /// Disposes the services, last created first, and empties the handles to them.
    void Dispose();

private:
    friend Detail::Resolved Detail::Resolve(Container&, const TypeKey&, std::string_view);

    /// Notes what is being made, for the message of a failure.
    struct ChainLink {
        explicit ChainLink(const TypeKey& key);
        ~ChainLink();
    };

    /// Stands for any service parameter of a constructor.
    struct Dependency {
        Container& From;

        template <class T>
        operator Handle<T>() const {
            return From.Resolve<T>();
        }

        template <class T>
        operator Lazy<T>() const {
            Lazy<T> lazy;
            lazy.InjectFrom(From, {});
            return lazy;
        }
    };

    struct Offer {
        Detail::ServiceBinding* Binding;
        void* (*Cast)(Object* service);
    };

    struct Adopted {
        std::shared_ptr<Object> Service;
        bool IsGiven;
    };

    template <std::size_t>
    using DependencyAt = Dependency;

    static constexpr std::size_t MostDependencies = 24;

    template <class T, std::size_t Count, class... Extras>
    std::shared_ptr<T> Construct(Extras&&... extras) {
        static_assert(Count <= MostDependencies, "No public constructor takes the extras and then only services");
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) -> std::shared_ptr<T> {
            if constexpr (std::is_constructible_v<T, Extras..., DependencyAt<Index>...>) {
                // Braces, unlike parentheses, promise left-to-right evaluation.
                return std::shared_ptr<T>(new T{std::forward<Extras>(extras)..., DependencyAt<Index>{*this}...});
            } else if constexpr (Count <= MostDependencies) {
                return Construct<T, Count + 1>(std::forward<Extras>(extras)...);
            }
        }(std::make_index_sequence<Count>());
    }

    template <class Service>
    static Detail::Contract SelfContract() {
        return {&KeyOf<Service>, &BindingOptions<Service>::template Cast<Service>};
    }

    template <class Service>
    static std::shared_ptr<Object> ToObject(std::shared_ptr<Service> service) {
        Object* object = ObjectOf(service.get());
        return object ? std::shared_ptr<Object>(std::move(service), object) : nullptr;
    }

    Detail::ServiceBinding& AddBinding(Detail::Contract self);
    Detail::ServiceBinding& AddInstance(Detail::Contract self, std::shared_ptr<Object> instance);
    std::span<const Offer> OffersOf(const TypeKey& contract);
    Detail::Resolved TryResolve(const TypeKey& contract, std::string_view id);
    std::vector<Detail::Resolved> ResolveAll(const TypeKey& contract, std::string_view id);
    Detail::Resolved Serve(Offer offer);
    Object& InstanceOf(Detail::ServiceBinding& binding);
    void Adopt(std::shared_ptr<Object> service, bool isGiven);
    bool HasAdopted(const Object& service) const;

    std::shared_ptr<Container> _parent;
    std::deque<Detail::ServiceBinding> _bindings;
    std::unordered_map<const TypeKey*, std::vector<Offer>> _offers;
    std::size_t _indexedBindings = 0;
    std::size_t _builtBindings = 0;
    std::vector<Adopted> _services;
    std::size_t _initializedServices = 0;
    std::vector<ITickable*> _tickables;
    bool _isDisposed = false;
};

} // namespace Platform
