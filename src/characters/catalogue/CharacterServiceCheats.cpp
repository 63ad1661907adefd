/*
 * Registers a console command that tops up a locked contact's shards through the ordinary
 * AddShards, and leaves the unlocking itself to another call.
 */
#include "characters/catalogue/CharacterServiceCheats.h"

#include "characters/catalogue/CharacterServiceLogic.h"

namespace Duskmere {
namespace {

constexpr char UnlockContactCommand[] = "unlock_contact";

void GiveShardsToUnlock(CharacterServiceLogic& logic, const std::string& name) {
    const CharacterId id(name);
    if (!name.empty() && !logic.IsCharacterOwned(id)) {
        // Adds only the difference: with 30 shards needed and 12 held, it gives 18.
        logic.AddShards(id, logic.GetShardsNeededToUnlock(id) - logic.GetShards(id), std::nullopt, std::nullopt);
    }
}

} // namespace

CharacterServiceCheats::CharacterServiceCheats(Handle<IGameConsoleService> console, Handle<CharacterServiceLogic> logic)
    : _console(std::move(console)) {
    // The command holds its own handle to the logic, which therefore lives at least until the
    // command is removed.
    const auto command = [logic](const std::string& name) { GiveShardsToUnlock(*logic, name); };
    _console->AddCheatCommand(UnlockContactCommand, command, "Unlock locked contact", "unlock_contact Corvel");
}

void CharacterServiceCheats::Dispose() {
    _console->RemoveCheatCommand(UnlockContactCommand);
}

} // namespace Duskmere
