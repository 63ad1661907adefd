/*
 * Speaks one line of a story through a dialog box. On entry the command checks how often it may
 * still be shown, picks the dialog, presents the speaker there and on the stage, and then hands
 * over the finished text with a continuation. The block waits until the dialog calls that
 * continuation; the early exits continue by themselves. The active dialog is shared by all say
 * commands, so a choice made here also holds for later lines.
 */
#include "story/telling/commands/SayCommand.h"

#include "platform/audio/AudioClip.h"
#include "platform/narrative/NarrativeManager.h"
#include "platform/narrative/text/CustomTag.h"
#include "platform/render/sprites/Sprite.h"
#include "story/telling/dialogs/SayDialog.h"
#include "story/telling/stage/CharactersControllerBindable.h"

namespace Duskmere {

void SayCommand::Describe(TypeBuilder<SayCommand>& type) {
    using Self = SayCommand;
    type.Base<CharacterCommand>();
    Present(type, "Say", {"Narrative", "Say", "Writes text in a dialog box.", DialogueColor()});
    type.Content<&Self::_storyText>();
    type.Fields<&Self::_description, &Self::_animation, &Self::Portrait, &Self::_voiceOverClip, &Self::_showAlways,
                &Self::_showCount, &Self::ExtendPrevious, &Self::_fadeWhenDone, &Self::_waitForClick,
                &Self::_stopVoiceover, &Self::_waitForVO, &Self::_setSayDialog>();
    type.Inject<&Self::_manager>();
}

std::string SayCommand::GetSummary() const {
    // An extended line reads EXTEND: "Hello", without speaker or pose, because it adds to text
    // already shown.
    const std::string lead =
        ExtendPrevious ? "EXTEND: " : Format("{0}<{1}>: ", DescribeCharacter(), NameOf(_animation));
    return lead + '"' + _storyText + '"';
}

std::vector<CharacterId> SayCommand::GetSpawnedCharacters() const {
    const auto character = GetCharacter();
    return character && _animation != CharacterPose::none ? std::vector{character->CharacterId}
                                                          : std::vector<CharacterId>();
}

std::string SayCommand::GetStringId() const {
    const auto character = GetCharacter();
    // The speaker's name is part of the key, so renaming the speaker changes it. Without a
    // character the key ends in a dot, as in "SAY.Intro.7.".
    return Format("SAY.{0}.{1}.{2}", GetFlowchart().LocalizationId(), ItemId(), character ? character->NameText : "");
}

void SayCommand::OnEnter() {
    // With _showAlways off and _showCount at 1, the first entry finds a count of 0 and speaks; the
    // second finds 1 and is skipped.
    if (!_showAlways && _executionCount >= _showCount) {
        Continue();
        return;
    }
    ++_executionCount;
    const Handle<SayDialog> dialog = ChooseDialog();
    if (!dialog) {
        Continue();
        return;
    }

    const auto character = GetCharacter();
    dialog->SetActive(true);
    dialog->SetCharacter(character);
    dialog->SetCharacterImage(Portrait);
    // The stage needs an actual speaker, so a line without one goes to the dialog alone.
    if (character) {
        ViewModel().Characters->ProcessSpeaker(*character);
        ViewModel().Characters->TriggerAnimation(*character, _animation);
    }
    // ClearPrevious is the opposite of ExtendPrevious: an extending line must leave the earlier
    // text standing.
    dialog->Say(TextToSay(),
                {.ClearPrevious = !ExtendPrevious,
                 .WaitForInput = _waitForClick,
                 .FadeWhenDone = _fadeWhenDone,
                 .StopVoiceover = _stopVoiceover,
                 .WaitForVO = _waitForVO,
                 .VoiceOverClip = _voiceOverClip},
                Continuation());
}

void SayCommand::OnStopExecuting() {
    if (SayDialog::ActiveSayDialog) {
        SayDialog::ActiveSayDialog->Stop();
    }
}

Handle<SayDialog> SayCommand::ChooseDialog() const {
    // The command's own dialog wins over the one its character brings. When neither is set, the
    // active dialog is left as it was.
    if (_setSayDialog) {
        SayDialog::ActiveSayDialog = _setSayDialog;
    } else if (const auto character = GetCharacter(); character && character->SetSayDialog) {
        SayDialog::ActiveSayDialog = character->SetSayDialog;
    }
    return SayDialog::GetSayDialog(GetFlowchart().GetNode());
}

std::string SayCommand::TextToSay() const {
    std::string text = _storyText;
    // Each tag works on the result of the one before, so their order matters. Variables are filled
    // in last, so a variable that a tag brings in is replaced too, while the values themselves are
    // not searched for tags.
    for (const auto& tag : _manager->ActiveCustomTags) {
        text = tag->Apply(std::move(text));
    }
    return GetFlowchart().SubstituteVariables(std::move(text));
}

} // namespace Duskmere
