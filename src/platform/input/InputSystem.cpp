/*
 * Turns queued display events into calls on node components, once a frame in the input phase.
 * Posted events wait in a queue; the phase callback takes them out in order, dispatches each by
 * its type, then reports the fingers still down. Touches are kept by finger id, and one that lands
 * while no other is down gets a `Press`, which tells clicks from drags. Hit tests walk surfaces
 * collected for each test from the renderer's passes. The selected node receives keys and typed
 * text.
 */
#include "platform/input/InputSystem.h"

#include "platform/input/Handlers.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Press.h"
#include "platform/render/Drawable.h"
#include "platform/render/Rehearsal.h"
#include "platform/render/Renderer.h"
#include "platform/render/display/IDisplay.h"
#include "platform/tasks/MainLoop.h"

namespace Platform {
namespace {

constexpr Vector2 ScaledScreen{400, 711};
// Compared in scaled units, as the swipe distance is. At a scale of 0.5 a finger drags after more
// than 18 pixels and can swipe from 100.
constexpr float DragDistance = 9;
constexpr float SwipeDistance = 50;
constexpr double LongestSwipeSeconds = 0.7;

// A drawable that draws its subtree takes one place in a pass, so its members are sorted among
// themselves and added at that place. A touchable is added whole, without a look below it.
void AddSurfaces(Drawable& drawable, const CameraView& view, std::vector<TouchSurface>& surfaces) {
    if (auto* touchable = dynamic_cast<ITouchable*>(&drawable)) {
        surfaces.push_back({touchable, view});
    } else if (drawable.DrawsSubtree()) {
        std::vector<Drawable*> members;
        CollectDrawables(drawable.GetNode(), members, &drawable);
        SortBackToFront(members);
        for (Drawable* member : members) {
            AddSurfaces(*member, view, surfaces);
        }
    }
}

} // namespace

struct InputSystem::Touch {
    Vector2 Start;
    Vector2 Position = Start;
    Vector2 LastFramePosition = Start;
    // Grows after a frame's events are delivered, so a finger that lands and lifts within one
    // frame still has 0.
    double Seconds = 0;
    /// Only one finger presses at a time, so that two buttons cannot go off together.
    std::optional<Press> Pressing = std::nullopt;
};

// Members initialise in the order of their declaration, so `_loop` is set before `_inputPhase`
// joins through it.
InputSystem::InputSystem(Handle<MainLoop> loop, Handle<IDisplay> display, Handle<Renderer> renderer)
    : _loop(std::move(loop)), _display(std::move(display)), _renderer(std::move(renderer)),
      _inputPhase(_loop->Join(FramePhase::Input, [this] { DeliverEvents(); })) {}

// Defined here because the header only declares `Touch`, and destroying the map's pointers needs
// the complete type.
InputSystem::~InputSystem() = default;

void InputSystem::Post(DisplayEvent event) {
    _events.push_back(std::move(event));
}

std::vector<TouchSurface> InputSystem::Surfaces() const {
    std::vector<TouchSurface> surfaces;
    for (const RenderPass& pass : _renderer->Arrange()) {
        for (const RenderPass::Item& item : pass.Items) {
            AddSurfaces(*item.Drawn, pass.ViewOf(item), surfaces);
        }
    }
    return surfaces;
}

Node* HitTest(const std::vector<TouchSurface>& surfaces, Vector2 screenPoint) {
    for (auto surface = surfaces.rbegin(); surface != surfaces.rend(); ++surface) {
        if (Node* hit = surface->Touchable->HitTest(surface->View, screenPoint)) {
            // A screen that does not show yet keeps the touch from what lies under it, and takes none itself.
            return Rehearsal::IsUnderRehearsal(*hit) ? nullptr : hit;
        }
    }
    return nullptr;
}

void InputSystem::Select(Handle<Node> node) {
    if (node == _selected) {
        return;
    }
    // The new selection is in place before the old node hears of its loss, so a handler that asks
    // sees the new one.
    Tell(std::exchange(_selected, node), &ISelectionHandler::OnSelectionChanged, false);
    // That handler may itself have selected something else; then the nested call has told its own
    // node, and this one must not be told that it is selected.
    if (node == _selected) {
        Tell(node, &ISelectionHandler::OnSelectionChanged, true);
    }
    _display->SetTyping(IsTyping());
}

bool InputSystem::IsTyping() const {
    return _selected && HandlesAny<ITypingHandler>(*_selected);
}

void InputSystem::DeliverEvents() {
    // The queue is emptied first, so an event that a handler posts waits for the next frame and
    // cannot disturb this loop.
    for (const DisplayEvent& event : std::exchange(_events, {})) {
        LogFailures([&] { std::visit([this](const auto& which) { Deliver(which); }, event); });
    }
    for (const auto& [id, touch] : _touches) {
        LogFailures([&] { FingerUpdated.Raise(FingerOf(*touch)); });
        // Moved up only after the signal, so the next frame's delta starts from what listeners
        // have just seen.
        touch->LastFramePosition = touch->Position;
        touch->Seconds += _loop->UnscaledDeltaTime();
    }
}

void InputSystem::Deliver(const FingerEvent& event) {
    if (event.Phase == FingerPhase::Down) {
        Land(event);
    } else if (const auto touch = _touches.find(event.Finger); touch != _touches.end()) {
        // Lifting first moves the touch to its final position, where click and swipe are judged. A
        // cancel keeps the last known position.
        if (event.Phase != FingerPhase::Canceled) {
            Move(*touch->second, event.Position);
        }
        if (event.Phase != FingerPhase::Moved) {
            Lift(event.Finger, event.Phase == FingerPhase::Canceled);
        }
    }
}

void InputSystem::Deliver(const WheelEvent& event) {
    const bool mayScrollSideways = event.Delta.x != 0;
    Node* receiver = NearestHandling<IScrollHandler>(HitTest(event.Position));
    // A purely vertical wheel looks past handlers that do not scroll vertically. If no ancestor
    // does either, the nearest handler keeps the event.
    for (Node* node = receiver; node && !mayScrollSideways; node = NearestHandling<IScrollHandler>(node->Parent())) {
        if (std::ranges::any_of(HandlersOn<IScrollHandler>(*node), &IScrollHandler::ScrollsVertically)) {
            receiver = node;
            break;
        }
    }
    Tell(receiver, &IScrollHandler::OnScroll, event.Delta);
}

void InputSystem::Deliver(const KeyEvent& event) {
    Tell(_selected, &IKeyHandler::OnKey, event.Pressed);
}

void InputSystem::Deliver(const TypedTextEvent& event) {
    Tell(_selected, &ITypingHandler::OnTyped, event.Text);
}

void InputSystem::Deliver(const PauseEvent& event) {
    // Each lift removes its entry from the map, so the loop takes the first one anew instead of
    // iterating.
    while (event.IsPaused && !_touches.empty()) {
        Lift(_touches.begin()->first, true);
    }
}

void InputSystem::Land(const FingerEvent& event) {
    // A finger that comes down twice cancels its old touch before the map is tested for emptiness,
    // so the new touch can still be the first.
    if (_touches.contains(event.Finger)) {
        Lift(event.Finger, true);
    }
    const bool isFirst = _touches.empty();
    Touch& touch = *(_touches[event.Finger] = std::make_unique<Touch>(Touch{.Start = event.Position}));
    if (isFirst) {
        const Handle<Node> hit = HitTest(event.Position);
        // Landing on the selected node or below it keeps the selection. Otherwise it is cleared
        // before the press begins, so a handler of the press can select its own node.
        if (!(hit && _selected && hit->IsWithin(*_selected))) {
            Select(nullptr);
        }
        touch.Pressing.emplace(hit.Get(), event.Position);
    }
}

void InputSystem::Move(Touch& touch, Vector2 position) {
    if (std::exchange(touch.Position, position) != position && touch.Pressing) {
        const bool hasTravelled = glm::length(FingerOf(touch).SwipeScaledDelta) > DragDistance;
        touch.Pressing->Move(position, HitTest(position), hasTravelled);
    }
}

void InputSystem::Lift(std::int64_t finger, bool isCanceled) {
    // Taken out of the map before handlers run, yet kept alive until the end. The finger must be
    // in the map, as an empty extraction has no value to move.
    const std::unique_ptr<Touch> touch = std::move(_touches.extract(finger).mapped());
    const Finger lifted = FingerOf(*touch);
    const bool isSwipe =
        !isCanceled && touch->Seconds <= LongestSwipeSeconds && glm::length(lifted.SwipeScaledDelta) >= SwipeDistance;
    if (touch->Pressing) {
        // A swipe ends the press with no node under it, so a quick stroke across a button does not
        // click it.
        touch->Pressing->End(isCanceled || isSwipe ? nullptr : HitTest(touch->Position));
    }
    if (isSwipe) {
        FingerSwiped.Raise(lifted);
    }
}

Finger InputSystem::FingerOf(const Touch& touch) const {
    const float scale = GestureScale();
    return {touch.Position, (touch.Position - touch.LastFramePosition) * scale, (touch.Position - touch.Start) * scale};
}

float InputSystem::GestureScale() const {
    // The larger ratio wins: 1422 by 800 pixels give 0.28 and 0.89, so 0.89. The floor of 1
    // prevents division by zero.
    const Vector2 scale = ScaledScreen / Vector2(glm::max(_display->Metrics().Size, 1));
    return std::max(scale.x, scale.y);
}

} // namespace Platform
