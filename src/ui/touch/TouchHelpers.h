#pragma once

#include "platform/container/Injected.h"
#include "platform/input/Pointer.h"
#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Platform {
class InputSystem;
class TrackedDolly;
} // namespace Platform

namespace Duskmere {

/// Lets touches through where the picture on its node is mostly clear.
class ImageTransparentClick final : public Component {
    void OnStart() override;
};

/// Lets the player drag the camera on its node along its track.
class DollyCameraScroller final : public Component {
public:
    static void Describe(TypeBuilder<DollyCameraScroller>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _fingers.Reset(); }

    Injected<InputSystem> _input;
    Handle<TrackedDolly> _trackedDolly;
    Subscription _fingers;
};

/// For debugging: turns its node about its upright axis as it is dragged, a degree for each pixel.
class CharacterRotator final : public Component, public IPointerDownHandler, public IDragHandler {
    void OnPointerDown(const PointerEvent& event) override { _mousePosition = event.Position; }
    void OnDrag(const PointerEvent& event) override;

    Vector2 _mousePosition{0};
};

} // namespace Duskmere
