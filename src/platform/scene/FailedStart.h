#pragma once

#include <exception>
#include <functional>

namespace Platform {

/// A component that makes what is beneath it one thing that the player opened, such as a screen: when a component
/// under it fails as it starts, the whole gives up, instead of opening half-built.
class IFailedStartHandler {
public:
    virtual ~IFailedStartHandler() = default;

    /// Once the failure has unwound the start; it is not logged yet.
    virtual void OnFailedStart(const std::exception_ptr& failure) = 0;
};

/// What a scene's owner does when a component of the scene that no `IFailedStartHandler` above it answers for fails
/// as it starts.
using FailedStartHandler = std::function<void(const std::exception_ptr&)>;

} // namespace Platform
