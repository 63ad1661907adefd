#pragma once

#include "story/telling/NarrativePrerequisites.h"
#include "story/telling/commands/StoryCommand.h"
#include "story/telling/stage/CharactersControllerBindable.h"

namespace Duskmere {

/// Walks a character on or off the stage, and holds its block until they have arrived.
class TransitionCharacterCommand final : public CharacterCommand, public ICharacterSpawnerCommand {
public:
    static void Describe(TypeBuilder<TransitionCharacterCommand>& type);

    std::string GetSummary() const override;
    std::vector<CharacterId> GetSpawnedCharacters() const override;

private:
    void OnEnter() override;

    DialogModeCharacterBindable::Transition _transition{};
    DialogModeCharacterBindable::Direction _direction{};
    bool _forceTeleportTransition = false;
};

/// Gives a character on stage a pose, and goes on at once.
class TriggerAnimationCommand final : public CharacterCommand {
public:
    static void Describe(TypeBuilder<TriggerAnimationCommand>& type);

    std::string GetSummary() const override;

private:
    void OnEnter() override;

    CharacterPose _animation = CharacterPose::idle01;
};

} // namespace Duskmere
