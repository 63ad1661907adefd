/*
 * Holds what game code sets, parameters and latched triggers, and feeds it to an `AnimatorRun`
 * that does the playing. A run is made on demand once there is a controller and the node is
 * active. Before its first step a run serves only as a preview, and is thrown away and rebuilt
 * whenever the inputs change. `OnAnimate` then starts the real one and advances it every frame.
 */
#include "platform/animation/animator/Animator.h"

#include "platform/animation/animator/AnimatorController.h"
#include "platform/animation/animator/AnimatorRun.h"
#include "platform/animation/clips/ClipCheck.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/container/Container.h"
#include "platform/scene/Node.h"

namespace Platform {

double AnimatorInputs::ValueOf(std::string_view parameter, double fallback) const {
    const auto found = Parameters.find(parameter);
    return found == Parameters.end() ? fallback : found->second;
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    using Self = Animator;
    type.Base<Component>();
    type.Fields<&Self::_controller, &Self::_speed>();
    type.Property<&Self::Speed, &Self::SetSpeed>();
}

bool Animator::IsInitialized() const {
    return IsEnabled() && GetNode().IsActiveInHierarchy();
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    // Setting the same controller again must not restart what is playing.
    if (controller == _controller) {
        return;
    }
    EndRun();
    _controller = std::move(controller);
    // Triggers fired while there was no controller are kept up to here, and those the new one does
    // not know are dropped. Without a controller all of them stay.
    std::erase_if(_inputs.Triggers, [&](const auto& name) { return _controller && !_controller->HasTrigger(name); });
    ShowFirstPose();
}

void Animator::SetTrigger(const std::string& name) {
    // With no controller yet, it waits for the one that a binder is about to load.
    if (!IsInitialized() || (_controller && !_controller->HasTrigger(name))) {
        return;
    }
    // Removing the name first keeps one entry for each trigger and moves it to the end. With A and
    // B latched, firing A again gives B, A, and the later one decides which state is entered.
    ResetTrigger(name);
    _inputs.Triggers.push_back(name);
    ShowFirstPose();
}

void Animator::ResetTrigger(const std::string& name) {
    if (std::erase(_inputs.Triggers, name) > 0) {
        ShowFirstPose();
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::ranges::count(_inputs.Triggers, name) > 0;
}

std::string Animator::CurrentState() const {
    return _run ? _run->MainState().Name : std::string();
}

void Animator::Check(AssetCheck& check) const {
    if (!_controller) {
        return;
    }
    for (const AnimatorLayer* layer : _controller->Layers()) {
        for (const auto& state : layer->States()) {
            CheckClipOn(GetNode(), *state, check);
        }
    }
}

void Animator::OnStart() {
    ShowFirstPose();
}

void Animator::OnEnable() {
    if (IsStarted()) {
        ShowFirstPose();
    }
}

void Animator::OnDisable() {
    _inputs.Triggers.clear();
    EndRun();
}

void Animator::OnAnimate() {
    // A run that has not advanced is a preview that followed a copy of the triggers. The real run
    // starts afresh and uses up the latched ones.
    if (_run && !_run->HasAdvanced()) {
        EndRun();
    }
    // The local pointer keeps the run alive while a cue inside `Advance` disables this animator
    // and so clears `_run`.
    if (const auto run = EnsureRun()) {
        // The fallback of 1 keeps a speed parameter that was never set from stopping the
        // animation.
        const auto multiplier = static_cast<float>(_inputs.ValueOf(_controller->SpeedParameter(), 1));
        run->Follow(_inputs);
        run->Advance(DeltaTime() * _speed * multiplier);
    }
}

std::shared_ptr<AnimatorRun> Animator::EnsureRun() {
    if (!_run && _controller && IsInitialized()) {
        _run = std::make_shared<AnimatorRun>(_controller, GetNode(), GetNode().GetContainer().Resolve<AssetLibrary>());
    }
    return _run;
}

/// A node that wakes late in a frame is drawn before its animator's first step. A screen that fades in must not flash
/// up then, so the pose which that step will begin with is shown ahead. The triggers stay latched.
void Animator::ShowFirstPose() {
    if (_run && _run->HasAdvanced()) {
        return;
    }
    EndRun();
    if (const auto run = EnsureRun()) {
        AnimatorInputs inputs = _inputs;
        run->Follow(inputs);
        run->Pose();
    }
}

void Animator::EndRun() {
    // `_run` is emptied first, so a nested call finds nothing left to end. `End` also stops an
    // `Advance` of this run that is still on the stack.
    if (const auto run = std::exchange(_run, nullptr)) {
        run->End();
        if (!GetNode().IsDestroyed()) {
            run->RestorePose();
        }
    }
}

} // namespace Platform
