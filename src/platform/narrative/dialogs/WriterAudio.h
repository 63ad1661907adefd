#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class AudioClip;
class AudioSource;

/// The sound of a line: its voice-over, or else a blip as the characters appear, and a click for the tap.
class WriterAudio final : public Component {
public:
    static void Describe(TypeBuilder<WriterAudio>& type);

    /// For the line that starts next.
    void OnVoiceover(std::shared_ptr<AudioClip> voiceOverClip);
    /// Of the voice-over.
    float SecondsRemaining() const;

    void OnLineStart(std::shared_ptr<AudioClip> writingSound);
    void OnGlyph();
    void OnInput();
    void OnLineEnd(bool stopVoiceover);

private:
    void OnCreate() override;

    float _volume = 1;
    std::shared_ptr<AudioClip> _inputSound;

    Handle<AudioSource> _voice;
    Handle<AudioSource> _writing;
    Handle<AudioSource> _input;
};

} // namespace Platform
