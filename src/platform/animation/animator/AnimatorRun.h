#pragma once

#include "platform/animation/clips/Playhead.h"
#include "platform/animation/clips/Poser.h"

namespace Platform {

class AnimatorController;
class AnimatorLayer;
class AnimatorState;
struct AnimatorInputs;

/// One controller playing on one node, from the animator's waking until it is disabled or given another controller.
/// A clip's event may do either, so whoever advances a run holds it.
class AnimatorRun {
public:
    AnimatorRun(std::shared_ptr<AnimatorController> controller, Node& node, Handle<AssetLibrary> assets);

    const AnimatorState& MainState() const { return *_layers.front().State; }
    bool HasAdvanced() const { return _hasAdvanced; }

    /// Enters the states that the inputs call for, and takes the triggers that were used.
    void Follow(AnimatorInputs& inputs);
    void Advance(float seconds);
    void Pose();

    /// Nothing more is posed or fired.
    void End() { _hasEnded = true; }
    void RestorePose() { _poser.Restore(); }

private:
    struct Layer {
        const AnimatorLayer* States;
        const AnimatorState* State;
        Playhead Head;
        float FadeSeconds = 0;
        float SecondsInState = 0;
    };

    void FollowTransitions(std::size_t layer, const AnimatorInputs& inputs, std::vector<std::string>& used);
    void FollowTriggers(std::size_t layer, const AnimatorInputs& inputs, std::vector<std::string>& used);
    void Enter(std::size_t layer, const AnimatorState& state);
    void AdvanceLayer(std::size_t layer, float seconds);

    std::shared_ptr<AnimatorController> _controller;
    Node& _node;
    Poser _poser;
    std::vector<Layer> _layers;
    bool _hasAdvanced = false;
    bool _hasEnded = false;
};

} // namespace Platform
