/*
 * Works out the value of each keyed property from the layers and writes it to the tree. Show hands
 * a clip's curves to channels, one for each pair of node path and property, Seek moves a layer,
 * and Apply finds the targets and writes. A channel keeps the value it found before its first
 * write, and Release puts that back. Show, Seek and newly found targets set _isStale, without
 * which Apply writes nothing.
 */
#include "platform/animation/clips/Poser.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

void Poser::AddLayer(bool isAdditive) {
    _layers.push_back({.IsAdditive = isAdditive});
}

void Poser::Show(std::size_t layer, const AnimationClip& clip) {
    for (Channel& channel : _channels) {
        Influence& influence = channel.Influences[layer];
        // The layer lets go of all its curves first, so that numbers which the new clip does not
        // key fade out from what the last Apply showed.
        influence.Keys = nullptr;
        influence.FadingFrom = influence.Shown;
    }
    for (const KeyedProperty& keyed : clip.KeyedProperties()) {
        Channel& channel = ChannelFor(keyed);
        // The channel points into the clip, so the clip must outlive its use here.
        channel.Influences[layer].Keys = &keyed.Keys;
        // Forgetting the last write makes the next Apply write again, even if the value comes out
        // the same.
        channel.WrittenNumbers.reset();
        channel.WrittenKey = nullptr;
    }
    _isStale = true;
}

void Poser::Seek(std::size_t layer, float time, float fade) {
    Layer& moved = _layers[layer];
    _isStale |= moved.Time != time || moved.Fade != fade;
    moved.Time = time;
    moved.Fade = fade;
}

void Poser::Apply() {
    // This comes before the test of the flag, because finding a target can set it.
    FindTargets();
    if (!std::exchange(_isStale, false)) {
        return;
    }
    for (Channel& channel : _channels) {
        if (channel.Target) {
            channel.Target->Glides() ? Glide(channel) : Step(channel);
        }
    }
}

void Poser::Restore() {
    for (Channel& channel : _channels) {
        Release(channel);
        channel.Target.reset();
    }
}

Poser::Channel& Poser::ChannelFor(const KeyedProperty& keyed) {
    for (Channel& channel : _channels) {
        if (channel.Keyed->Property == keyed.Property && channel.Keyed->NodePath == keyed.NodePath) {
            return channel;
        }
    }
    // The new channel has no target yet, so the next Apply must search even if the tree has not
    // changed.
    _searchedStructure.reset();
    return _channels.emplace_back(&keyed, std::vector<Influence>(_layers.size()));
}

void Poser::FindTargets() {
    const Scene* scene = _root.GetScene();
    if (!scene || _searchedStructure == scene->Manager().StructureRevision()) {
        return;
    }
    _searchedStructure = scene->Manager().StructureRevision();
    for (Channel& channel : _channels) {
        if (channel.IsFaulty || (channel.Target && channel.Target->IsInTree(_root))) {
            continue;
        }
        // The resting value belonged to the lost node and goes with it; the influences stay, so
        // that a fade carries on.
        channel = {.Keyed = channel.Keyed, .Influences = std::move(channel.Influences)};
        try {
            channel.Target = AnimatedProperty::Find(_root, *channel.Keyed);
            _isStale |= channel.Target.has_value();
        } catch (const AssetError& error) {
            Log::Exception(error);
            // A faulty channel is not looked up again, so its error is logged once.
            channel.IsFaulty = true;
        }
    }
}

Poser::Blend Poser::BlendOf(const Influence& influence, const Layer& layer) {
    const Blend& from = influence.FadingFrom;
    const float amount = ApplyEase(Ease::InOutSine, layer.Fade);
    if (!influence.Keys) {
        return {from.Numbers, from.Weight * (1 - amount)};
    }
    const Vector4 numbers = influence.Keys->EvaluateVector(layer.Time);
    if (amount == 1) {
        return {numbers, 1};
    }
    const float weight = glm::mix(from.Weight, 1.0F, amount);
    // The old share is from.Weight * (1 - amount), the new one is amount, and dividing by their
    // sum keeps an average. With an old weight of 0.5 and an amount of 0.5, the weight is 0.75 and
    // the new numbers count for two thirds.
    return {weight > 0 ? glm::mix(from.Numbers, numbers, amount / weight) : numbers, weight};
}

void Poser::Glide(Channel& channel) {
    bool isKeyed = false;
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        Influence& influence = channel.Influences[layer];
        influence.Shown = BlendOf(influence, _layers[layer]);
        isKeyed |= influence.Shown.Weight > 0;
    }
    if (!isKeyed) {
        Release(channel);
        return;
    }
    if (!std::exchange(channel.IsDriven, true)) {
        channel.RestNumbers = channel.Target->ReadNumbers();
    }
    // Layers build on the resting value in order: from 10, a plain layer showing 20 at weight 0.5
    // gives 15, and an additive 4 at weight 0.5 then gives 17.
    Vector4 numbers = channel.RestNumbers;
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        const Blend& shown = channel.Influences[layer].Shown;
        numbers = _layers[layer].IsAdditive ? numbers + shown.Numbers * shown.Weight
                                            : glm::mix(numbers, shown.Numbers, shown.Weight);
    }
    if (std::exchange(channel.WrittenNumbers, numbers) != numbers) {
        channel.Target->WriteNumbers(numbers);
    }
}

void Poser::Step(Channel& channel) {
    const Keyframe* key = nullptr;
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        if (const Curve* keys = channel.Influences[layer].Keys) {
            // Such values cannot be mixed, so the last layer with keys wins outright, whatever its
            // fade.
            key = &keys->Keys()[keys->KeyAt(_layers[layer].Time)];
        }
    }
    if (!key) {
        Release(channel);
        return;
    }
    if (!std::exchange(channel.IsDriven, true)) {
        channel.RestValue = channel.Target->Read();
    }
    // The key is noted before the write, so one that fails is not tried again each frame.
    if (std::exchange(channel.WrittenKey, key) != key) {
        const AnimatedProperty target = *channel.Target;
        LogFailures([&] { target.Write(target.ValueOf(*key, *_assets)); });
    }
}

void Poser::Release(Channel& channel) {
    // A driven channel has a target, as only Glide and Step set the flag; this test therefore
    // guards the accesses below.
    if (!std::exchange(channel.IsDriven, false)) {
        return;
    }
    channel.WrittenNumbers.reset();
    channel.WrittenKey = nullptr;
    if (channel.Target->Glides()) {
        channel.Target->WriteNumbers(channel.RestNumbers);
    } else {
        channel.Target->Write(std::exchange(channel.RestValue, {}));
    }
}

} // namespace Platform
