#pragma once

#include "story/telling/commands/StoryCommand.h"

namespace Duskmere {

/// Holds its block until the story's blocks are stopped.
class PauseCommand final : public StoryCommand {
public:
    static void Describe(TypeBuilder<PauseCommand>& type);

private:
    void OnEnter() override {}
};

/// Closes the story as played to its end.
class EndStoryCommand final : public StoryCommand {
public:
    static void Describe(TypeBuilder<EndStoryCommand>& type);

private:
    void OnEnter() override;
};

} // namespace Duskmere
