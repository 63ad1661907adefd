#pragma once

#include "foundation/Namespaces.h"
#include "platform/narrative/dialogs/TextAdapter.h"
#include "platform/narrative/dialogs/Writer.h"
#include "platform/narrative/text/StringSubstituter.h"

namespace Platform {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
class SceneManager;
class Sprite;
class Tweener;
} // namespace Platform

namespace Duskmere {

class Character;

/// How a line is said.
struct SayOptions {
    bool ClearPrevious = true;
    bool WaitForInput = true;
    bool FadeWhenDone = true;
    bool StopVoiceover = true;
    bool WaitForVO = false;
    std::shared_ptr<AudioClip> VoiceOverClip;
};

/// The dialogue box, in its speaker's colours. It fades in while a line is written, and out when no other follows.
class SayDialog final : public Component {
public:
    static void Describe(TypeBuilder<SayDialog>& type);

    static inline Handle<SayDialog> ActiveSayDialog;
    static const Handle<const Character>& SpeakingCharacter() { return _speakingCharacter; }
    /// The active dialog, another that can be shown, or a new one in the scene of `asker`; empty without a template.
    static Handle<SayDialog> GetSayDialog(Node& asker);

    Handle<RectTransform> Panel;
    bool FadeWhenDone = true;

    std::string NameText() const { return _nameTextAdapter.GetText(); }
    void SetNameText(std::string text) { _nameTextAdapter.SetText(std::move(text)); }
    std::string StoryText() const { return _storyTextAdapter.GetText(); }
    void SetStoryText(std::string text) { _storyTextAdapter.SetText(std::move(text)); }
    Handle<RectTransform> StoryTextRectTrans() const;
    const Handle<Image>& CharacterImage() const { return _characterImage; }

    void SetActive(bool active);
    void SetCharacter(const Handle<const Character>& character);
    void SetCharacterImage(std::shared_ptr<Sprite> image);
    void SetCharacterName(std::string name, Color color, Color backgroundColor);

    /// Returns at once. A line that is still being said is stopped first.
    void Say(std::string text, SayOptions options, std::function<void()> onComplete);
    void Stop();
    /// Empties the box and abandons the line.
    void Clear();
    void ClearStoryText() { SetStoryText(""); }
    void StopPortraitTweens();

    Writer& GetWriter();
    CanvasGroup& GetCanvasGroup();
    WriterAudio& GetWriterAudio();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    Task<> DoSay(std::string text, SayOptions options, std::function<void()> onComplete);
    void CloseOtherDialogs();
    void DimAllBut(const Character& speaker);
    void FitTextBesideImage();
    void UpdateAlpha();
    Handle<Node> StoryTextNode() const;
    bool IsUnderActiveParent() const;

    static inline Handle<const Character> _speakingCharacter;
    static inline std::vector<Handle<SayDialog>> _activeSayDialogs;

    float _fadeDuration = 0.25F;
    Handle<Button> _continueButton;
    Handle<Canvas> _dialogCanvas;
    Handle<Label> _nameText;
    Handle<Node> _nameTextGO;
    Handle<Image> _nameBackground;
    Handle<Label> _storyText;
    Handle<Node> _storyTextGO;
    Handle<Image> _textBackground;
    Handle<Image> _characterImage;
    bool _fitTextWithImage = true;
    bool _closeOtherDialogs = false;
    Injected<NarrativeManager> _manager;
    Injected<SceneManager> _scenes;
    Injected<Tweener> _tweener;

    TextAdapter _nameTextAdapter;
    TextAdapter _storyTextAdapter;
    StringSubstituter _stringSubstituter;
    Handle<Writer> _writer;
    Handle<WriterAudio> _writerAudio;
    Handle<CanvasGroup> _canvasGroup;
    std::shared_ptr<Sprite> _currentCharacterImage;
    /// Zero until a portrait has first narrowed the text.
    float _startStoryTextWidth = 0;
    float _startStoryTextInset = 0;
    float _targetAlpha = 0;
    float _fadeCoolDownTimer = 0;
};

} // namespace Duskmere
