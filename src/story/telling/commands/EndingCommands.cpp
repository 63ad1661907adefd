/*
 * Registers two commands for the end of a flow: one enters without continuing, while the other
 * finishes the story as not aborted and then continues its block.
 */
#include "story/telling/commands/EndingCommands.h"

namespace Duskmere {

void PauseCommand::Describe(TypeBuilder<PauseCommand>& type) {
    type.Base<StoryCommand>();
    Present(type, "Pause", {"Flow", "Pause", "Pause flow", Rgb(130, 25, 25)});
}

void EndStoryCommand::Describe(TypeBuilder<EndStoryCommand>& type) {
    type.Base<StoryCommand>();
    Present(type, "EndStory", {"Flow", "End", "End the story flow", Rgb(145, 20, 20)});
}

void EndStoryCommand::OnEnter() {
    ViewModel().FinishStoryTelling(/*aborted=*/false);
    Continue();
}

} // namespace Duskmere
