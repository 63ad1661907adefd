/*
 * Tries a clip on a node without playing it: each keyed property is looked up, and so is the
 * method of each event. Failures are reported under the origin of the track or event they come
 * from.
 */
#include "platform/animation/clips/ClipCheck.h"

#include "platform/animation/clips/AnimatedProperty.h"
#include "platform/assets/AssetCheck.h"
#include "platform/reflection/Type.h"
#include "platform/scene/Node.h"

namespace Platform {

namespace {

void CheckKeys(Node& node, const KeyedProperty& keyed, AssetLibrary& assets) {
    const auto target = AnimatedProperty::Find(node, keyed);
    if (target && !target->Glides()) {
        for (const Keyframe& key : keyed.Keys.Keys()) {
            // The value is dropped; the call is made so that a failure in it reaches the
            // ReportFailures around this function.
            target->ValueOf(key, assets);
        }
    }
}

bool HasMethod(const Node& node, std::string_view name) {
    return std::ranges::any_of(node.Components(),
                               [&](const auto& component) { return component->GetType().FindMethod(name); });
}

} // namespace

void CheckClipOn(Node& node, const AnimationClip& clip, AssetCheck& check) {
    for (const KeyedProperty& keyed : clip.KeyedProperties()) {
        check.ReportFailures(keyed.Origin, [&] { CheckKeys(node, keyed, check.Assets()); });
    }
    for (const auto& timed : clip.Cues()) {
        const auto* event = dynamic_cast<const AnimationEvent*>(timed.Cue.get());
        // Other cues, such as timeline markers, call no method by name and are passed over.
        if (event && !HasMethod(node, event->MethodName())) {
            check.Report(event->Origin(),
                         Format("No component of '{0}' has the method '{1}'", node.Name(), event->MethodName()));
        }
    }
}

} // namespace Platform
