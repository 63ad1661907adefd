/*
 * Finds a script's opening picture by reading the commands of its start block, without running
 * them.
 */
#include "story/telling/StoryOpening.h"

#include "story/telling/commands/SceneCommands.h"

namespace Duskmere {

std::optional<std::string> OpeningPicture(const Node& script) {
    const Handle<Flowchart> flowchart = script.GetComponent<Flowchart>();
    const Handle<Block> start = flowchart ? flowchart->FindBlock(Flowchart::StartBlockName) : nullptr;
    if (!start) {
        return std::nullopt;
    }
    // The first match in command order wins: of two setups, the second is never looked at.
    for (const auto& command : start->Commands()) {
        if (const auto* setup = dynamic_cast<const SetupLocationCommand*>(command.get())) {
            return setup->PicturePath();
        }
    }
    return std::nullopt;
}

} // namespace Duskmere
