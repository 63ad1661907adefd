#pragma once

namespace Tolvane::Weyrholt::Client {

/// Connects the game to the attribution service.
class IUAManager {
public:
    virtual ~IUAManager() = default;

    /// Called at each boot, before the app's opening is tracked.
    virtual void Initialize() = 0;
};

} // namespace Tolvane::Weyrholt::Client
