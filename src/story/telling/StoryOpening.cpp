#include "story/telling/StoryOpening.h"

#include "story/telling/commands/SceneCommands.h"

namespace Duskmere {

std::optional<std::string> OpeningPicture(const Node& script) {
    const Handle<Flowchart> flowchart = script.GetComponent<Flowchart>();
    const Handle<Block> start = flowchart ? flowchart->FindBlock(Flowchart::StartBlockName) : nullptr;
    for (const auto& command : start ? start->Commands() : std::vector<std::shared_ptr<Command>>()) {
        if (const auto* setup = dynamic_cast<const SetupLocationCommand*>(command.get())) {
            return setup->PicturePath();
        }
    }
    return std::nullopt;
}

} // namespace Duskmere
