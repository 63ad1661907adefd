/*
 * Runs a restart as one coroutine, in which each step waits for the one before.
 */
#include "foundation/framework/appevents/AppRestarter.h"

#include "foundation/framework/appevents/AppEvents.h"

namespace Tolvane::Weyrholt::Client {

Task<> DefaultAppRestarter::Restart() {
    co_await _eventBus->Dispatch(GameWillRestart());
    // The listeners may have finished on another thread.
    co_await SwitchToMainThread();
    co_await _scenes->LoadSceneAsync(BootScene, LoadSceneMode::Single);
}

} // namespace Tolvane::Weyrholt::Client
