/*
 * Declares the dialogue line command, which joins the script's settings for a line with a count of
 * how often it has been shown. The count limits repeated showings and is cleared on reset.
 */
#pragma once

#include "story/telling/NarrativePrerequisites.h"
#include "story/telling/commands/StoryCommand.h"
#include "story/telling/stage/CharacterPose.h"

namespace Duskmere {

/// One line of dialogue. It holds its block until the dialog has finished the line.
class SayCommand final : public CharacterCommand, public ILocalizable, public ICharacterSpawnerCommand {
public:
    static void Describe(TypeBuilder<SayCommand>& type);

    std::shared_ptr<Sprite> Portrait;
    // Keeps the text of the previous line in the dialog instead of clearing it.
    bool ExtendPrevious = false;

    std::string GetSummary() const override;
    /// A line without a pose does not put its speaker on stage.
    std::vector<CharacterId> GetSpawnedCharacters() const override;

    std::string GetStandardText() const override { return _storyText; }
    void SetStandardText(std::string standardText) override { _storyText = std::move(standardText); }
    std::string GetDescription() const override { return _description; }
    std::string GetStringId() const override;

private:
    void OnEnter() override;
    void OnStopExecuting() override;
    void OnReset() override { _executionCount = 0; }

    // Although const, this may change the active dialog, which is shared by all say commands.
    Handle<SayDialog> ChooseDialog() const;
    std::string TextToSay() const;

    std::string _storyText;
    std::string _description;
    CharacterPose _animation = CharacterPose::none;
    std::shared_ptr<AudioClip> _voiceOverClip;
    bool _showAlways = true;
    // Counts only when _showAlways is false; zero then means that the line is skipped every time.
    int _showCount = 1;
    bool _fadeWhenDone = true;
    bool _waitForClick = true;
    bool _stopVoiceover = true;
    bool _waitForVO = false;
    // Takes precedence over the dialog set on the character.
    Handle<SayDialog> _setSayDialog;
    Injected<NarrativeManager> _manager;

    // Left out of the fields given to Describe, since it is the state of a playthrough and not a
    // setting of the script.
    int _executionCount = 0;
};

} // namespace Duskmere
