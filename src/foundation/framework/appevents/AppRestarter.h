#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "platform/scene/SceneManager.h"

namespace Tolvane::Weyrholt::Client {

class IAppRestarter {
public:
    virtual ~IAppRestarter() = default;

    /// Starts the client over without ending the process. The restart goes on by itself after the call.
    virtual void RestartApp() = 0;
};

/// Announces `GameWillRestart`, lets its listeners finish and loads the boot scene in place of all others.
class DefaultAppRestarter final : public Object, public IAppRestarter {
public:
    static constexpr char BootScene[] = "Boot";

    DefaultAppRestarter(Handle<IEventBus> eventBus, Handle<SceneManager> scenes)
        : _eventBus(std::move(eventBus)), _scenes(std::move(scenes)) {}

    void RestartApp() override { Restart().Forget(); }

private:
    Task<> Restart();

    Handle<IEventBus> _eventBus;
    Handle<SceneManager> _scenes;
};

} // namespace Tolvane::Weyrholt::Client
