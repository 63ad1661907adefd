#pragma once

#include "platform/container/Injected.h"
#include "platform/core/Rect.h"
#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Platform {
class Canvas;
class Screen;
} // namespace Platform

namespace Duskmere {

/// Keeps its node clear of notches and system bars.
class SafeAreaResizer final : public Component {
public:
    static void Describe(TypeBuilder<SafeAreaResizer>& type);

private:
    void OnCreate() override { Refresh(); }
    void OnUpdate() override { Refresh(); }
    void Refresh();

    Injected<Screen> _screen;
    Rect _lastSafeArea;
    Vector2 _lastScreenSize{0};
};

/// The base of components that size their node anew whenever the screen changes, a frame later, by when the canvas has
/// taken its new scale.
class ScreenResizer : public Component {
public:
    static void Describe(TypeBuilder<ScreenResizer>& type);

protected:
    virtual void OnScreenChanged() {}
    virtual Vector2 SizeDeltaInPixels() const = 0;

    /// The one on `mainCanvasUiRect`, or else the one above this node.
    Handle<Canvas> MainCanvas() const;

    Injected<Screen> _screen;

private:
    void OnStart() override { Refresh(); }
    void OnUpdate() override { Refresh(); }
    void Refresh();
    Task<> ResizeNextFrame();

    Handle<Node> _mainCanvasUiRect;
    Vector2 _lastScreenSize{0};
};

/// Makes a node whose anchors coincide as big as the whole screen.
class FullscreenResizer final : public ScreenResizer {
    Vector2 SizeDeltaInPixels() const override;
};

/// Chooses how the canvas scales, and narrows a stretched node to the design's shape on a screen that is wider.
class ViewResizer final : public ScreenResizer {
    void OnScreenChanged() override;
    Vector2 SizeDeltaInPixels() const override;
};

} // namespace Duskmere
