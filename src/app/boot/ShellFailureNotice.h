#pragma once

#include "ui/Namespaces.h"
#include "ui/messages/IShellFailures.h"

#include <exception>

namespace Duskmere {

class GameClosing;
class IGenericMessagePopupQueue;

/// Tells the player that the game itself cannot go on, since a file of what every game needs (the start-up scenes,
/// the terms, the hub's scene, the bars, the theme, the kit, the settings) could not be read. The global message says
/// so, and the game closes after OK. When not even the message can show, the game ends at once, with the cause on
/// standard error.
class ShellFailureNotice final : public Object, public IShellFailures {
public:
    ShellFailureNotice(Handle<IGenericMessagePopupQueue> messages, Handle<GameClosing> closing);

    /// Only the first failure is told; the game is closing by then.
    void Report(std::exception_ptr failure) override;

private:
    Handle<IGenericMessagePopupQueue> _messages;
    Handle<GameClosing> _closing;
    bool _hasReported = false;
};

} // namespace Duskmere
