#pragma once

#include "foundation/game/console/IGameConsoleService.h"
#include "platform/core/Handle.h"

namespace Duskmere {

class CharacterServiceLogic;

/// The debug console's command that gives a contact exactly the shards that unlock it.
class CharacterServiceCheats {
public:
    CharacterServiceCheats(Handle<IGameConsoleService> console, Handle<CharacterServiceLogic> logic);

    void Dispose();

private:
    Handle<IGameConsoleService> _console;
};

} // namespace Duskmere
