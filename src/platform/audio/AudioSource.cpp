/*
 * Plays a clip through the injected output while counting down its length separately. The
 * countdown alone decides whether the source is playing and when `Finished` is raised, so a null
 * voice changes nothing but the sound.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"

namespace Platform {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    using Self = AudioSource;
    type.Base<Component>();
    type.Fields<&Self::_clip, &Self::_loop, &Self::_playOnEnable>();
    type.Field<&Self::Volume, &Self::SetVolume>();
    type.Property<&Self::Volume, &Self::SetVolume>();
    type.Methods<&Self::Play, &Self::Stop>();
    type.Inject<&Self::_output>();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0F, 1.0F);
    if (_voice) {
        _voice->SetVolume(_volume);
    }
}

void AudioSource::Play() {
    // Playing again starts over, and if the conditions below fail, the old sound has still ended.
    Stop();
    if (_clip && IsEnabled() && GetNode().IsActiveInHierarchy()) {
        // Infinity less any frame time stays infinite, so a loop never reaches `Finished`.
        _secondsLeft = _loop ? std::numeric_limits<float>::infinity() : _clip->Length();
        _voice = _output->Play(_clip, _volume, _loop);
    }
}

void AudioSource::Stop() {
    _secondsLeft.reset();
    _voice = nullptr;
}

void AudioSource::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnUpdate() {
    if (!_secondsLeft) {
        return;
    }
    *_secondsLeft -= DeltaTime();
    if (*_secondsLeft <= 0) {
        // The voice is kept: the device lags a little, and the clip's tail should not be cut.
        _secondsLeft.reset();
        // The time is cleared beforehand, so a handler may call `Play` and keep the new countdown.
        Finished.Raise();
    }
}

} // namespace Platform
