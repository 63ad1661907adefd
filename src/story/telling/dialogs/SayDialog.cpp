/*
 * Shows spoken lines in a box with the speaker's name, colours and portrait. Say starts DoSay,
 * which ends a line in progress, switches the box on and hands the text to the writer. Meanwhile
 * OnLateUpdate moves the box's alpha according to whether the writer is writing, and can switch
 * the box off once it has faded out. The speaker, the active dialog and the list of dialogs are
 * static and so shared by all boxes. The speaker is set before Say, since DoSay takes colours and
 * sound from it.
 */
#include "story/telling/dialogs/SayDialog.h"

#include "platform/animation/tweens/Tweener.h"
#include "platform/narrative/NarrativeManager.h"
#include "platform/narrative/dialogs/WriterAudio.h"
#include "platform/narrative/flow/Flowchart.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/Waits.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/graphics/Image.h"
#include "platform/widgets/graphics/Label.h"
#include "story/telling/dialogs/DialogTemplates.h"
#include "story/telling/stage/Character.h"

namespace Duskmere {

namespace {

/// Keeps the box up between two lines that follow within a few frames.
constexpr float FadeCoolDownSeconds = 0.1F;

template <class T>
T& FindOrAdd(Handle<T>& cached, Node& node) {
    if (!cached) {
        cached = node.GetComponent<T>();
    }
    if (!cached) {
        cached = &node.AddComponent<T>();
    }
    return *cached;
}

} // namespace

void SayDialog::Describe(TypeBuilder<SayDialog>& type) {
    using Self = SayDialog;
    type.Base<Component>();
    type.Fields<&Self::_fadeDuration, &Self::_continueButton, &Self::_dialogCanvas, &Self::_nameText,
                &Self::_nameTextGO, &Self::_nameBackground, &Self::_storyText, &Self::_storyTextGO,
                &Self::_textBackground, &Self::Panel, &Self::_characterImage, &Self::_fitTextWithImage,
                &Self::_closeOtherDialogs, &Self::FadeWhenDone>();
    type.Inject<&Self::_manager, &Self::_scenes, &Self::_tweener>();
}

Handle<SayDialog> SayDialog::GetSayDialog(Node& asker) {
    const auto canBeShown = [](const Handle<SayDialog>& dialog) { return dialog && dialog->IsUnderActiveParent(); };
    if (canBeShown(ActiveSayDialog)) {
        return ActiveSayDialog;
    }
    if (const auto other = std::ranges::find_if(_activeSayDialogs, canBeShown); other != _activeSayDialogs.end()) {
        ActiveSayDialog = *other;
    }
    if (const Handle<Node> created = ActiveSayDialog ? nullptr : InstantiateDialog("SayDialog", asker)) {
        // Freed from its asker, so that an inactive parent cannot keep it from being shown.
        created->SetParent(nullptr);
        ActiveSayDialog = created->GetComponent<SayDialog>();
    }
    return ActiveSayDialog;
}

void SayDialog::OnCreate() {
    // Stays listed until OnDestroy, so the list also holds boxes that are switched off.
    _activeSayDialogs.emplace_back(this);
    _nameTextAdapter = TextAdapter(_nameText ? &_nameText->GetNode() : _nameTextGO, _nameBackground);
    _storyTextAdapter = TextAdapter(StoryTextNode(), _textBackground);
}

void SayDialog::OnStart() {
    GetCanvasGroup().SetAlpha(0);
    if (NameText().empty()) {
        SetCharacterName("", Color::White(), Color::Black());
    }
    if (!_currentCharacterImage) {
        SetCharacterImage(nullptr);
    }
}

void SayDialog::OnLateUpdate() {
    UpdateAlpha();
    if (_continueButton) {
        _continueButton->GetNode().SetActive(GetWriter().IsWaitingForInput());
    }
}

void SayDialog::OnDestroy() {
    std::erase(_activeSayDialogs, Handle(this));
}

Handle<RectTransform> SayDialog::StoryTextRectTrans() const {
    const Handle<Node> node = StoryTextNode();
    return node ? &RectTransform::Of(*node) : nullptr;
}

void SayDialog::SetActive(bool active) {
    GetNode().SetActive(active);
}

void SayDialog::SetCharacter(const Handle<const Character>& character) {
    // Done before the null check, so that nobody counts as a speaker too: after A, nobody and A
    // again, the portraits are dimmed anew for the second A.
    const bool isNewSpeaker = std::exchange(_speakingCharacter, character) != character;
    if (!character) {
        if (_characterImage) {
            _characterImage->GetNode().SetActive(false);
        }
        SetNameText("");
        return;
    }
    if (isNewSpeaker) {
        DimAllBut(*character);
    }
    SetCharacterName(character->NameText.empty() ? character->GetObjectName() : character->NameText,
                     character->NameColor, character->NameBackgroundColor);
    _storyTextAdapter.SetBackgroundColor(character->TextBoxColor);
}

void SayDialog::DimAllBut(const Character& speaker) {
    for (const auto& stage : _manager->ActiveStages) {
        for (const auto& portrait : stage->CharactersOnStage) {
            if (stage->DimPortraits && portrait) {
                // Portraits are compared with the speaker's State; the speaker's own gets false,
                // which undoes an earlier dimming.
                stage->SetDimmed(*portrait, portrait.Get() != speaker.State.get());
            }
        }
    }
}

void SayDialog::SetCharacterName(std::string name, Color color, Color backgroundColor) {
    if (_nameTextAdapter.HasText()) {
        SetNameText(_stringSubstituter.Substitute(std::move(name), _scenes->FindComponents<const Flowchart>()));
        _nameTextAdapter.SetTextColor(color);
        _nameTextAdapter.SetBackgroundColor(backgroundColor);
    }
}

void SayDialog::SetCharacterImage(std::shared_ptr<Sprite> image) {
    if (!_characterImage) {
        return;
    }
    _characterImage->GetNode().SetActive(image != nullptr);
    if (image) {
        _characterImage->SetSprite(image);
        _currentCharacterImage = std::move(image);
        FitTextBesideImage();
    } else if (_startStoryTextWidth != 0) {
        // A width of zero means that no portrait has narrowed the text yet, so there would be
        // nothing to put back.
        StoryTextRectTrans()->SetInsetAndSizeFromParentEdge(RectEdge::Left, _startStoryTextInset, _startStoryTextWidth);
    }
}

void SayDialog::FitTextBesideImage() {
    const Handle<RectTransform> text = StoryTextRectTrans();
    if (!_fitTextWithImage || !text) {
        return;
    }
    // Measured only once, while the text still has its full width. With 600 noted, a portrait of
    // 150 leaves 450 and a later one of 200 leaves 400; measuring again would leave 250.
    if (_startStoryTextWidth == 0) {
        _startStoryTextWidth = text->Size().x;
        _startStoryTextInset = text->OffsetMin().x;
    }
    const RectTransform& image = RectTransform::Of(_characterImage->GetNode());
    // The text is pinned to the edge away from the portrait, so the width it loses is on the
    // portrait's side.
    const RectEdge edge = text->WorldCenter().x < image.WorldCenter().x ? RectEdge::Left : RectEdge::Right;
    text->SetInsetAndSizeFromParentEdge(edge, _startStoryTextInset, _startStoryTextWidth - image.Size().x);
}

void SayDialog::Say(std::string text, SayOptions options, std::function<void()> onComplete) {
    StartRoutine(DoSay(std::move(text), std::move(options), std::move(onComplete)));
}

Task<> SayDialog::DoSay(std::string text, SayOptions options, std::function<void()> onComplete) {
    Writer& writer = GetWriter();
    // The writer may need some frames to wind up, so it is told to stop until it no longer writes.
    while (writer.IsWriting()) {
        writer.Stop();
        co_await NextFrame();
    }
    if (_closeOtherDialogs) {
        CloseOtherDialogs();
    }
    SetActive(true);
    FadeWhenDone = options.FadeWhenDone;

    // Read after the wait, so a SetCharacter made meanwhile counts. Null when nobody speaks, which
    // gives the global colours and no sound.
    const Character* speaker = _speakingCharacter.Get();
    // A voice-over replaces the speaker's sound effect, which is passed on below only without a
    // clip.
    if (options.VoiceOverClip) {
        GetWriterAudio().OnVoiceover(options.VoiceOverClip);
    }
    _storyTextAdapter.SetTextColor(speaker ? speaker->TextColor : GlobalColors::Narrative::TextColor);
    _storyTextAdapter.SetBackgroundColor(speaker ? speaker->TextBoxColor : GlobalColors::Narrative::TextBoxColor);
    writer.AttachedWriterAudio = &GetWriterAudio();
    co_await writer.Write({.Text = std::move(text),
                           .ClearPrevious = options.ClearPrevious,
                           .WaitForInput = options.WaitForInput,
                           .StopVoiceover = options.StopVoiceover,
                           .WaitForVO = options.WaitForVO,
                           .Sound = speaker && !options.VoiceOverClip ? speaker->SoundEffect : nullptr,
                           .OnComplete = std::move(onComplete)});
}

void SayDialog::CloseOtherDialogs() {
    // Loops over a copy, so the list may change while boxes are switched off.
    for (const auto& other : std::vector(_activeSayDialogs)) {
        if (other.Get() != this) {
            other->SetActive(false);
        }
    }
}

void SayDialog::Stop() {
    // Without this, a line said with FadeWhenDone off would leave the box standing after it stops.
    FadeWhenDone = true;
    GetWriter().Stop();
}

void SayDialog::Clear() {
    ClearStoryText();
    StopAllRoutines();
}

void SayDialog::StopPortraitTweens() {
    for (const auto& character : Character::ActiveCharacters()) {
        const PortraitState& portrait = *character->State;
        if (!portrait.PortraitImage || !_tweener->IsTweening(portrait.PortraitImage->GetNode())) {
            continue;
        }
        Node& node = portrait.PortraitImage->GetNode();
        // The tween is ended before position and colour are set, so that it cannot overwrite them.
        _tweener->Finish(node);
        if (portrait.Position) {
            node.SetPosition(portrait.Position->Position());
        }
        portrait.PortraitImage->SetColor(portrait.Tint());
    }
}

Writer& SayDialog::GetWriter() {
    Writer& writer = FindOrAdd(_writer, GetNode());
    if (!writer.TargetText && StoryTextNode()) {
        // Includes inactive labels, because the writer may be asked for while the box is switched
        // off.
        writer.TargetText = StoryTextNode()->GetComponentInChildren<Label>(Inactive::Include);
    }
    return writer;
}

CanvasGroup& SayDialog::GetCanvasGroup() {
    return FindOrAdd(_canvasGroup, GetNode());
}

WriterAudio& SayDialog::GetWriterAudio() {
    return FindOrAdd(_writerAudio, GetNode());
}

void SayDialog::UpdateAlpha() {
    if (GetWriter().IsWriting()) {
        _targetAlpha = 1;
        _fadeCoolDownTimer = FadeCoolDownSeconds;
    } else if (FadeWhenDone && _fadeCoolDownTimer == 0) {
        _targetAlpha = 0;
    } else {
        // Stops at exactly zero, which the test above relies on. At 0.04 seconds a frame it goes
        // 0.1, 0.06, 0.02, 0, and the next frame sets the target to 0.
        _fadeCoolDownTimer = std::max(0.0F, _fadeCoolDownTimer - DeltaTime());
    }

    CanvasGroup& group = GetCanvasGroup();
    // Also keeps a zero duration out of the division below.
    if (_fadeDuration <= 0) {
        group.SetAlpha(_targetAlpha);
        return;
    }
    const float step = DeltaTime() / _fadeDuration;
    // Moves towards the target by at most one step: with a fade of 0.25 and frames of 0.05 seconds
    // the step is 0.2, and a full fade takes five frames.
    group.SetAlpha(std::clamp(_targetAlpha, group.Alpha() - step, group.Alpha() + step));
    // A frame that takes no time leaves a new line's box invisible, and must not end the line.
    if (group.Alpha() <= 0 && _targetAlpha == 0) {
        SetActive(false);
    }
}

Handle<Node> SayDialog::StoryTextNode() const {
    return _storyText ? &_storyText->GetNode() : _storyTextGO;
}

// Asks about the parent and not the box itself, which switches itself off after a fade and must
// still count as usable.
bool SayDialog::IsUnderActiveParent() const {
    const Node* parent = GetNode().Parent();
    return !parent || parent->IsActiveInHierarchy();
}

} // namespace Duskmere
