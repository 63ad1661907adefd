/*
 * Plays all layers of a controller side by side, each with its own state, playhead and fade.
 * `Follow` changes states according to the inputs, `Advance` moves time on and fires the cues
 * passed, and `Pose` hands times and fade weights to the poser. A fired cue may end the run in the
 * middle of a step, so the loops test `_hasEnded` as they go.
 */
#include "platform/animation/animator/AnimatorRun.h"

#include "platform/animation/animator/Animator.h"
#include "platform/animation/animator/AnimatorController.h"
#include "platform/core/Log.h"

namespace Platform {

AnimatorRun::AnimatorRun(std::shared_ptr<AnimatorController> controller, Node& node, Handle<AssetLibrary> assets)
    : _controller(std::move(controller)), _node(node), _poser(node, std::move(assets)) {
    for (const AnimatorLayer* layer : _controller->Layers()) {
        const AnimatorState& first = *layer->States().front();
        _layers.push_back({layer, &first, Playhead(first)});
        _poser.AddLayer(layer->IsAdditive());
    }
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        _poser.Show(layer, *_layers[layer].State);
    }
}

void AnimatorRun::Follow(AnimatorInputs& inputs) {
    // Used triggers are removed only after every layer has looked, so one trigger can move several
    // layers at once. Those that no layer used stay latched.
    std::vector<std::string> used;
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        FollowTransitions(layer, inputs, used);
        FollowTriggers(layer, inputs, used);
    }
    for (const std::string& trigger : used) {
        std::erase(inputs.Triggers, trigger);
    }
}

void AnimatorRun::FollowTransitions(std::size_t layer, const AnimatorInputs& inputs, std::vector<std::string>& used) {
    const Layer& playing = _layers[layer];
    // Transitions that lead out of every state come before those of the current state. The first
    // open one is taken, and a layer takes at most one in each call.
    for (const auto* transitions : {&playing.States->Transitions(), &playing.State->Transitions}) {
        for (const auto& transition : *transitions) {
            // A condition that goes on holding must not restart its state every frame.
            const bool leadsOn = transition->To != playing.State->Name || !transition->Trigger.empty();
            if (leadsOn && transition->IsOpen(inputs)) {
                used.push_back(transition->Trigger);
                Enter(layer, *playing.States->FindState(transition->To));
                return;
            }
        }
    }
}

// Runs after the transitions, so a state that lists a trigger wins over a transition opened by the
// same one. If A and B are both latched and each has a state, both are used up and only B's state,
// the later, is entered.
void AnimatorRun::FollowTriggers(std::size_t layer, const AnimatorInputs& inputs, std::vector<std::string>& used) {
    const Layer& playing = _layers[layer];
    const AnimatorState* wanted = nullptr;
    for (const std::string& trigger : inputs.Triggers) {
        if (const AnimatorState* state = playing.States->FindTriggeredState(trigger)) {
            wanted = state;
            used.push_back(trigger);
        }
    }
    // A looping state that already plays goes on undisturbed, though its trigger is used up. One
    // that does not loop starts again.
    if (wanted && (wanted != playing.State || !wanted->IsLooping())) {
        Enter(layer, *wanted);
    }
}

void AnimatorRun::Enter(std::size_t layer, const AnimatorState& state) {
    // Before the first step nobody has seen a pose to fade from.
    const float fadeSeconds = _hasAdvanced ? state.Fade.value_or(_controller->DefaultFade()) : 0;
    // The entry is replaced in place, so a reference that a caller holds to this layer now shows
    // the new state. `SecondsInState` starts again at 0, and the fade with it.
    _layers[layer] = {_layers[layer].States, &state, Playhead(state), fadeSeconds};
    _poser.Show(layer, state);
}

void AnimatorRun::Advance(float seconds) {
    // Set before any cue can fire: a cue that sets a trigger reaches `ShowFirstPose`, which would
    // otherwise discard this run.
    _hasAdvanced = true;
    for (std::size_t layer = 0; layer < _layers.size() && !_hasEnded; ++layer) {
        AdvanceLayer(layer, seconds);
    }
    Pose();
}

void AnimatorRun::AdvanceLayer(std::size_t layer, float seconds) {
    Layer& playing = _layers[layer];
    // Testing before time is added lets the end of a state be posed in one step and its successor
    // begin in the next. A state that was only just entered has 0 seconds and is not left at once.
    if (playing.SecondsInState > 0 && playing.Head.IsAtEnd() && !playing.State->Next.empty()) {
        Enter(layer, *playing.States->FindState(playing.State->Next));
    }
    playing.SecondsInState += seconds;
    // A negative speed holds the clip still. The time in the state ignores the state's speed, so a
    // fade lasts equally long in a fast state and a slow one.
    float clipSeconds = std::max(0.0F, seconds * playing.State->Speed);
    while (const AnimationCue* cue = _hasEnded ? nullptr : playing.Head.AdvanceToCue(clipSeconds)) {
        // The nodes are posed first, so that the cue finds them where the clip has them at that
        // moment.
        Pose();
        LogFailures([&] { cue->Fire(_node); });
    }
}

void AnimatorRun::Pose() {
    if (_hasEnded) {
        return;
    }
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        const Layer& playing = _layers[layer];
        // After 0.1 of 0.4 seconds the weight is 0.25. Without a fade, 0 < 0 is false and the
        // weight is 1, with no division by zero.
        const float fade =
            playing.SecondsInState < playing.FadeSeconds ? playing.SecondsInState / playing.FadeSeconds : 1;
        _poser.Seek(layer, playing.Head.Time(), fade);
    }
    _poser.Apply();
}

} // namespace Platform
