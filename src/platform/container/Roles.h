#pragma once

namespace Platform {

class Container;

// A service with one of these three roles is created when its context is built, even if it is bound lazily.

/// Initialised once, after its context has created its services and injected its scene.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Ticked every frame.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// Disposed when its context goes, before the services it was built from.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Fills a context with bindings.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace Platform
