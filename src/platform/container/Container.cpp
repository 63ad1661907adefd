/*
 * Resolves services by contract and id, making them on demand and keeping them until the context
 * ends. A request goes from the index of offers to a binding, whose instance is made if needed and
 * then adopted into `_services`. The order of that list governs initialization, ticking and, in
 * reverse, disposal. Bindings and services may be added while these loops run, so they go by index
 * or over copies.
 */
#include "platform/container/Container.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <ranges>

namespace Platform {

using Detail::Resolved;
using Detail::ServiceBinding;

namespace {

/// What is being made on this thread, outermost first.
thread_local std::vector<const TypeKey*> chain;

std::string ChainEndingIn(const TypeKey& last) {
    std::string text;
    for (const TypeKey* link : chain) {
        text += link->Name() + " -> ";
    }
    return text + last.Name();
}

/// Sets a flag for the length of a block.
class Raised {
public:
    explicit Raised(bool& flag) : _flag(flag) { _flag = true; }
    ~Raised() { _flag = false; }

private:
    bool& _flag;
};

} // namespace

// An empty `Life` is the sign that neither this context nor an ancestor has a matching binding.
Resolved Detail::Resolve(Container& container, const TypeKey& contract, std::string_view id) {
    Resolved service = container.TryResolve(contract, id);
    if (!service.Life) {
        const std::string withId = id.empty() ? "" : Format(" with the id '{0}'", id);
        throw ResolutionError(
            Format("Nothing is bound to {0}{1}: {2}", contract.Name(), withId, ChainEndingIn(contract)));
    }
    return service;
}

Handle<Container> Detail::HandleOf(Container& container) {
    return &container;
}

Container::ChainLink::ChainLink(const TypeKey& key) {
    chain.push_back(&key);
}

Container::ChainLink::~ChainLink() {
    chain.pop_back();
}

Container::Container(std::shared_ptr<Container> parent) : _parent(std::move(parent)) {}

Container::~Container() {
    Dispose();
    // The bindings hold instances too, so they go first; popping from the back then lets go of the
    // last adopted service first.
    _bindings.clear();
    while (!_services.empty()) {
        _services.pop_back();
    }
}

void Container::BindObject(std::shared_ptr<Object> instance, const Type& contract, std::string id) {
    ServiceBinding& binding = AddBinding({contract.Operations().Key, contract.Operations().CheckedCast});
    // With its instance set from the start, this binding never reaches `Make` or `Adopt`, so the
    // context neither injects nor disposes the object.
    binding.Instance = std::move(instance);
    binding.Id = std::move(id);
}

void Container::Inject(Object& object) {
    const Type& type = object.GetType();
    if (type.Injections().empty()) {
        return;
    }
    std::optional<ChainLink> link;
    // `Create` has already noted the type it is making; a second link would show it twice in the
    // message.
    if (chain.empty() || chain.back() != type.Operations().Key) {
        link.emplace(*type.Operations().Key);
    }
    // Two passes: all members are filled before any injection step runs, so a step can use them
    // whatever the order of declaration.
    for (const bool steps : {false, true}) {
        for (const Injection& injection : type.Injections()) {
            if (injection.IsStep == steps) {
                injection.Apply(injection.Owner->Operations().KnownCast(&object), *this, injection.Id);
            }
        }
    }
}

void Container::CreateEagerServices() {
    while (_builtBindings < _bindings.size()) {
        // The position moves on before the service is made, so another call continues with the
        // next binding.
        if (ServiceBinding& binding = _bindings[_builtBindings++]; binding.IsEager) {
            InstanceOf(binding);
        }
    }
}

void Container::InitializeServices() {
    while (_initializedServices < _services.size()) {
        // A copy, because `Initialize` may lead to new services and make the vector reallocate.
        // Those are then reached by this same loop.
        const auto service = _services[_initializedServices++].Service;
        if (auto* initializable = dynamic_cast<IInitializable*>(service.get())) {
            initializable->Initialize();
        }
        if (auto* tickable = dynamic_cast<ITickable*>(service.get())) {
            _tickables.push_back(tickable);
        }
    }
}

void Container::Build() {
    CreateEagerServices();
    InitializeServices();
}

void Container::Tick() {
    // A factory's product may have a role that its contract does not show, and be made long after the context was
    // built.
    if (!_isDisposed) {
        LogFailures([this] { InitializeServices(); });
    }
    for (std::size_t i = 0; i < _tickables.size() && !_isDisposed; ++i) {
        LogFailures([&] { _tickables[i]->Tick(); });
    }
}

void Container::Dispose() {
    if (std::exchange(_isDisposed, true)) {
        return;
    }
    // Disposing one service may create a lazy one, whose turn then comes.
    for (std::size_t disposed = 0; disposed < _services.size();) {
        // Each round copies what was adopted since the last one. With A and B adopted, B is
        // disposed before A; if A's disposal creates C, the next round holds C alone.
        const std::vector<Adopted> round(_services.begin() + static_cast<std::ptrdiff_t>(disposed), _services.end());
        disposed = _services.size();
        for (const Adopted& adopted : std::views::reverse(round)) {
            if (auto* disposable = dynamic_cast<IDisposable*>(adopted.Service.get())) {
                LogFailures([&] { disposable->Dispose(); });
            }
        }
    }
    // Handles are emptied only after every service has been disposed, so services can still reach
    // each other while disposing. Given objects keep theirs.
    for (const Adopted& adopted : _services) {
        if (!adopted.IsGiven) {
            adopted.Service->Expire();
        }
    }
    Expire();
}

ServiceBinding& Container::AddBinding(Detail::Contract self) {
    // A deque leaves existing elements in place when it grows at the end, which the references and
    // pointers held by options and offers depend on.
    return _bindings.emplace_back(ServiceBinding{.Self = self});
}

ServiceBinding& Container::AddInstance(Detail::Contract self, std::shared_ptr<Object> instance) {
    ServiceBinding& binding = AddBinding(self);
    binding.Make = [instance = std::move(instance)](Container&) { return instance; };
    binding.IsGiven = true;
    // Eager, so that building the context adopts the object and thereby injects it.
    binding.IsEager = true;
    return binding;
}

std::span<const Container::Offer> Container::OffersOf(const TypeKey& contract) {
    // A binding is indexed only now, since its contracts are named after it is made.
    for (; _indexedBindings < _bindings.size(); ++_indexedBindings) {
        ServiceBinding& binding = _bindings[_indexedBindings];
        if (binding.Contracts.empty()) {
            binding.Contracts.push_back(binding.Self);
        }
        for (const Detail::Contract& offered : binding.Contracts) {
            _offers[offered.Key].push_back({&binding, offered.Cast});
        }
    }
    const auto found = _offers.find(&contract);
    return found == _offers.end() ? std::span<const Offer>() : found->second;
}

Resolved Container::TryResolve(const TypeKey& contract, std::string_view id) {
    if (&contract == &KeyOf<Container>) {
        return {this, GetLifeline()};
    }
    // Searched from the back, so of two bindings with the same contract and id the later one
    // serves. The parent is asked only when none here matches.
    for (const Offer& offer : std::views::reverse(OffersOf(contract))) {
        if (offer.Binding->Id == id) {
            return Serve(offer);
        }
    }
    return _parent ? _parent->TryResolve(contract, id) : Resolved{};
}

std::vector<Resolved> Container::ResolveAll(const TypeKey& contract, std::string_view id) {
    std::vector<Resolved> services;
    const std::span<const Offer> offers = OffersOf(contract);
    // Making a service may add offers and move the vector that the span looks into, so the loop
    // runs over a copy.
    for (const Offer& offer : std::vector(offers.begin(), offers.end())) {
        if (offer.Binding->Id == id) {
            services.push_back(Serve(offer));
        }
    }
    if (_parent) {
        std::ranges::move(_parent->ResolveAll(contract, id), std::back_inserter(services));
    }
    return services;
}

Resolved Container::Serve(Offer offer) {
    Object& service = InstanceOf(*offer.Binding);
    return {offer.Cast(&service), service.GetLifeline()};
}

Object& Container::InstanceOf(ServiceBinding& binding) {
    // A binding made per resolution goes on to make a new instance even when it holds an earlier
    // one.
    if (binding.Instance && !binding.IsPerResolution) {
        return *binding.Instance;
    }
    if (IsExpired()) {
        throw ResolutionError("The context has been disposed: " + ChainEndingIn(*binding.Self.Key));
    }
    // If A needs B and B needs A, the second request for A arrives while its flag is still raised,
    // and the message reads "A -> B -> A".
    if (binding.IsBeingMade) {
        throw ResolutionError("The constructors form a cycle: " + ChainEndingIn(*binding.Self.Key));
    }
    // Lowered on a throw as well, so a failed attempt is not taken for a cycle the next time.
    const Raised making(binding.IsBeingMade);
    binding.Instance = binding.Make(*this);
    if (!binding.Instance) {
        throw ResolutionError("The binding gave no object: " + ChainEndingIn(*binding.Self.Key));
    }
    // Services that a constructor resolves are adopted during `Make`, ahead of the one that needs
    // them, so reverse disposal reaches the dependent first.
    Adopt(binding.Instance, binding.IsGiven);
    return *binding.Instance;
}

void Container::Adopt(std::shared_ptr<Object> service, bool isGiven) {
    // One object may come from several bindings, or belong to an ancestor already. Adopting it
    // once keeps it from being injected, initialized or disposed twice.
    if (HasAdopted(*service)) {
        return;
    }
    if (isGiven) {
        Inject(*service);
    }
    _services.push_back({std::move(service), isGiven});
}

bool Container::HasAdopted(const Object& service) const {
    return std::ranges::any_of(_services, [&](const Adopted& adopted) { return adopted.Service.get() == &service; }) ||
           (_parent && _parent->HasAdopted(service));
}

} // namespace Platform
