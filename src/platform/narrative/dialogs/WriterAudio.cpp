/*
 * Plays a line's voice, typing and tap sounds on three sources of its own, so that they can
 * overlap. The voice-over is started on its own, and the writer then reports the line's start,
 * characters, taps and end.
 */
#include "platform/narrative/dialogs/WriterAudio.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"

namespace Platform {

void WriterAudio::Describe(TypeBuilder<WriterAudio>& type) {
    type.Base<Component>();
    type.Fields<&WriterAudio::_volume, &WriterAudio::_inputSound>();
}

void WriterAudio::OnCreate() {
    // The other methods use these sources unchecked, so they need this to have run first.
    for (Handle<AudioSource>* source : {&_voice, &_writing, &_input}) {
        *source = &GetNode().AddComponent<AudioSource>();
        (*source)->SetVolume(_volume);
    }
    _input->SetClip(_inputSound);
}

void WriterAudio::OnVoiceover(std::shared_ptr<AudioClip> voiceOverClip) {
    _voice->SetClip(std::move(voiceOverClip));
    _voice->Play();
}

float WriterAudio::SecondsRemaining() const {
    return _voice->SecondsRemaining();
}

void WriterAudio::OnLineStart(std::shared_ptr<AudioClip> writingSound) {
    _writing->SetClip(std::move(writingSound));
}

void WriterAudio::OnGlyph() {
    // A clip may outlast many characters, so it plays through, and the first character after its
    // end starts it again.
    if (!_writing->IsPlaying()) {
        _writing->Play();
    }
}

void WriterAudio::OnInput() {
    _input->Play();
}

void WriterAudio::OnLineEnd(bool stopVoiceover) {
    if (stopVoiceover) {
        _voice->Stop();
    }
}

} // namespace Platform
