/*
 * Turns what is authored in a clip into what players read: a flat list of keyed properties and a
 * list of cues in the order of time. Tracks hold their keys as text, and OnEnable parses them into
 * curves, settles the clip's length and then gives each cue a definite time. The length has to
 * come before the cues, since a cue without a time takes it. Malformed keys or a cue outside the
 * clip end this with an AssetError.
 */
#include "platform/animation/clips/AnimationClip.h"

#include "platform/core/Log.h"
#include "platform/core/Sorting.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"

namespace Platform {

void AnimationElement::Describe(TypeBuilder<AnimationElement>& type) {
    type.Base<Object>();
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    using Self = AnimationTrack;
    type.Base<AnimationElement>();
    type.Named("Track");
    type.Fields<&Self::_node, &Self::_ease, &Self::_property, &Self::_keys>();
    type.Fields<&Self::_position, &Self::_x, &Self::_y, &Self::_angle, &Self::_scale, &Self::_active>();
    type.Fields<&Self::_frame, &Self::_sprite, &Self::_color, &Self::_alpha>();
}

std::vector<KeyedProperty> AnimationTrack::ReadKeys() const {
    if (_property.empty() != _keys.empty()) {
        throw AssetError(Origin(), "A track's 'property' and 'keys' go together");
    }
    const std::pair<std::string_view, std::string_view> attributes[] = {
        {"position", _position}, {"x", _x},           {"y", _y},           {"angle", _angle},
        {"scale", _scale},       {"active", _active}, {"sprite", _sprite}, {"frame", _frame},
        {"color", _color},       {"alpha", _alpha},   {_property, _keys}};
    std::vector<KeyedProperty> keyed;
    for (const auto& [property, text] : attributes) {
        try {
            // A property whose text yields no keys adds no entry, so the curves handed on have at
            // least one key. Poser::Step relies on that when it indexes into them.
            if (Curve keys = Curve::Parse(text, _ease); !keys.Keys().empty()) {
                keyed.push_back({_node, std::string(property), std::move(keys), Origin()});
            }
        } catch (const FormatError& error) {
            // The parser's error is rethrown with the track's origin and the property's name, as
            // one track can key several properties.
            throw AssetError(Origin(), Format("The keys of '{0}': {1}", property, error.what()));
        }
    }
    return keyed;
}

void AnimationCue::Describe(TypeBuilder<AnimationCue>& type) {
    type.Base<AnimationElement>();
    type.Fields<&AnimationCue::_time>();
}

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
    type.Base<AnimationCue>();
    type.Named("Event");
    type.Fields<&AnimationEvent::_method, &AnimationEvent::_argument>();
}

void AnimationEvent::Fire(Node& node) const {
    // A missing method is logged rather than thrown, so the clip plays on.
    if (!node.CallMethod(_method, _argument)) {
        Log::Error(Format("{0}: No component of {1} has the method '{2}'", Origin(), node, _method));
    }
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    using Self = AnimationClip;
    type.Base<Asset>();
    type.Fields<&Self::_length, &Self::_loop>();
    type.Content<&Self::_elements>();
}

void AnimationClip::OnEnable() {
    for (const auto& element : _elements) {
        if (const auto* track = dynamic_cast<const AnimationTrack*>(element.get())) {
            std::ranges::move(track->ReadKeys(), std::back_inserter(_keyedProperties));
        }
    }
    // An authored length wins, even over later keys. Without one the last key or cue decides: keys
    // that end at 2 and a cue at 3 give 3.
    _length = _length.value_or(LastAuthoredTime());
    for (const auto& element : _elements) {
        if (auto cue = std::dynamic_pointer_cast<AnimationCue>(element)) {
            const float time = cue->Time().value_or(Length());
            if (time < 0 || time > Length()) {
                throw AssetError(cue->Origin(), Format("The time {0} lies outside the clip", time));
            }
            _cues.push_back({time, std::move(cue)});
        }
    }
    // Playhead walks the cues by index and takes the next one as its nearest stop, so they must be
    // sorted.
    StableSortBy(_cues, &TimedCue::Time);
}

float AnimationClip::LastAuthoredTime() const {
    float last = 0;
    for (const KeyedProperty& keyed : _keyedProperties) {
        last = std::max(last, keyed.Keys.EndTime());
    }
    for (const auto& element : _elements) {
        if (const auto* cue = dynamic_cast<const AnimationCue*>(element.get())) {
            // A cue without a time counts as 0 here, so it does not lengthen the clip; OnEnable
            // puts it at the end afterwards.
            last = std::max(last, cue->Time().value_or(0));
        }
    }
    return last;
}

} // namespace Platform
