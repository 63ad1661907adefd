/*
 * Moves characters and changes their poses as a story block runs. Both commands get their
 * character from the shared base command and reach the stage through the view model's Characters.
 * The transition hands the stage a continuation and so keeps its block waiting, while the
 * animation continues in the same call. Without a character, both skip the stage and continue.
 */
#include "story/telling/commands/CharacterCommands.h"

#include "platform/core/Log.h"

namespace Duskmere {

void TransitionCharacterCommand::Describe(TypeBuilder<TransitionCharacterCommand>& type) {
    using Self = TransitionCharacterCommand;
    type.Base<CharacterCommand>();
    Present(type, "TransitionCharacter",
            {"Narrative", "Transition Character", "Transitions a character to the scene", Rgb(184, 190, 255)});
    type.Fields<&Self::_transition, &Self::_direction, &Self::_forceTeleportTransition>();
}

std::string TransitionCharacterCommand::GetSummary() const {
    return Format("{0}: {1} {2}", DescribeCharacter(), NameOf(_transition), NameOf(_direction));
}

std::vector<CharacterId> TransitionCharacterCommand::GetSpawnedCharacters() const {
    if (const auto character = GetCharacter()) {
        return {character->CharacterId};
    }
    // The message names the block, so that the script step lacking its character can be found.
    Log::Error("TransitionCharacterCommand in block " + GetBlock().Name() + " missing character");
    return {};
}

void TransitionCharacterCommand::OnEnter() {
    if (const auto character = GetCharacter()) {
        // The continuation is passed on instead of being called here, so the block stays on this
        // command until the stage invokes it.
        ViewModel().Characters->ProcessCharacterTransition(*character, _transition, _direction,
                                                           _forceTeleportTransition, Continuation());
    } else {
        // No continuation was handed out on this path, so the command must move its block on
        // itself.
        Continue();
    }
}

void TriggerAnimationCommand::Describe(TypeBuilder<TriggerAnimationCommand>& type) {
    type.Base<CharacterCommand>();
    Present(type, "TriggerAnimation",
            {"Animation", "Trigger Animation", "Triggers an animation in a character", Rgb(130, 190, 255)});
    type.Fields<&TriggerAnimationCommand::_animation>();
}

std::string TriggerAnimationCommand::GetSummary() const {
    return Format("{0} -> {1}", DescribeCharacter(), NameOf(_animation));
}

void TriggerAnimationCommand::OnEnter() {
    if (const auto character = GetCharacter()) {
        ViewModel().Characters->TriggerAnimation(*character, _animation);
    }
    Continue();
}

} // namespace Duskmere
