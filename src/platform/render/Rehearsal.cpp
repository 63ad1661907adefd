/*
 * Counts the frames of a rehearsal and lets a task wait for several together. Enabling one adds it
 * to the renderer, which calls Advance after its frames until the rehearsal is over; disabling it
 * ends it as well.
 */
#include "platform/render/Rehearsal.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Waits.h"

namespace Platform {

bool Rehearsal::IsOffStage(const Node& node) {
    const Rehearsal* rehearsal = node.PeekComponent<Rehearsal>();
    return rehearsal && !rehearsal->IsOver();
}

bool Rehearsal::IsUnderRehearsal(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (IsOffStage(*above)) {
            return true;
        }
    }
    return false;
}

void Rehearsal::Advance(bool isReady) {
    if (std::exchange(_isWaiting, false)) {
        return;
    }
    ++_frames;
    // With _leastFrames 2, a ready first frame is not enough, but a ready second one ends it. At
    // MostFrames it ends, ready or not.
    if ((isReady && _frames >= _leastFrames) || _frames >= MostFrames) {
        // Set before Destroy, so the node counts as on stage even while the component is still
        // attached.
        _isOver = true;
        Destroy();
    }
}

void Rehearsal::OnEnable() {
    if (!_isOver) {
        _renderer->Add(*this);
    }
}

void Rehearsal::OnDisable() {
    // A node that is hidden has nothing left to rehearse.
    _isOver = true;
    if (_renderer) {
        _renderer->Remove(*this);
    }
}

Task<> Rehearse(Handle<Renderer> renderer, std::vector<Handle<Node>> nodes, int leastFrames, bool waitsAFrame) {
    if (!renderer || !renderer->IsShowing()) {
        co_return;
    }
    std::vector<Handle<Rehearsal>> rehearsals;
    for (const Handle<Node>& node : nodes) {
        if (!node || !node->IsActiveInHierarchy()) {
            continue;
        }
        Rehearsal* under = node->PeekComponent<Rehearsal>();
        // One that is over can't start again, so a fresh one takes its place.
        if (under && under->IsOver()) {
            under->Destroy();
            under = nullptr;
        }
        if (under) {
            under->Extend(leastFrames);
        }
        rehearsals.emplace_back(under ? under : &node->AddComponent<Rehearsal>(renderer, leastFrames, waitsAFrame));
    }
    // The handle is tested first, since a finished rehearsal destroys itself.
    const auto isOn = [](const Handle<Rehearsal>& rehearsal) { return rehearsal && !rehearsal->IsOver(); };
    while (std::ranges::any_of(rehearsals, isOn)) {
        co_await NextFrame();
    }
}

} // namespace Platform
