/*
 * Fits interface nodes to the screen by comparing its size with the last one seen and acting only
 * on a change. SafeAreaResizer sets anchors at once, while ScreenResizer lets its subclass adjust
 * the canvas, then waits a frame before it sets the size.
 */
#include "ui/layout/Resizers.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/render/display/Screen.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Waits.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/RectTransform.h"
#include "ui/layout/DeviceUtils.h"

namespace Duskmere {

namespace {

// The scaler must sit on the canvas's own node, since the result is dereferenced unchecked.
CanvasScaler& ScalerOf(const Canvas& canvas) {
    return *canvas.GetNode().GetComponent<CanvasScaler>();
}

} // namespace

void SafeAreaResizer::Describe(TypeBuilder<SafeAreaResizer>& type) {
    type.Base<Component>();
    type.Inject<&SafeAreaResizer::_screen>();
}

void SafeAreaResizer::Refresh() {
    if (_screen->SafeArea() == _lastSafeArea && _screen->Size() == _lastScreenSize) {
        return;
    }
    _lastSafeArea = _screen->SafeArea();
    _lastScreenSize = _screen->Size();
    RectTransform& view = RectTransform::Of(GetNode());
    // Anchors are fractions of the parent: a left inset of 120 pixels on a width of 2400 gives
    // 0.05.
    view.SetAnchorMin(_lastSafeArea.Min() / _lastScreenSize);
    view.SetAnchorMax(_lastSafeArea.Max() / _lastScreenSize);
}

void ScreenResizer::Describe(TypeBuilder<ScreenResizer>& type) {
    type.Base<Component>();
    type.Fields<&ScreenResizer::_mainCanvasUiRect>();
    type.Inject<&ScreenResizer::_screen>();
}

Handle<Canvas> ScreenResizer::MainCanvas() const {
    return _mainCanvasUiRect ? _mainCanvasUiRect->GetComponent<Canvas>() : Canvas::OutermostFrom(GetNode());
}

void ScreenResizer::Refresh() {
    if (_screen->Size() != _lastScreenSize) {
        _lastScreenSize = _screen->Size();
        // This must precede the resize, which divides by the scale factor that the hook may
        // change.
        OnScreenChanged();
        RunUntilDestroyed(ResizeNextFrame());
    }
}

Task<> ScreenResizer::ResizeNextFrame() {
    co_await NextFrame();
    // Turns pixels into canvas units: 1920 pixels at a scale of 1.5 become 1280.
    RectTransform::Of(GetNode()).SetSizeDelta(SizeDeltaInPixels() / MainCanvas()->ScaleFactor());
}

Vector2 FullscreenResizer::SizeDeltaInPixels() const {
    return _screen->Size();
}

void ViewResizer::OnScreenChanged() {
    const bool isPortrait = _screen->Width() < _screen->Height();
    ScalerOf(*MainCanvas()).SetMatchWidthOrHeight(isPortrait ? 0.8F : 1);
}

Vector2 ViewResizer::SizeDeltaInPixels() const {
    const float designRatio = DeviceUtils::CalculateDesignResolutionAspectRatio(ScalerOf(*MainCanvas()));
    if (DeviceUtils::CalculateDeviceAspectRatio(*_screen) <= designRatio) {
        return Vector2(0);
    }
    // The negative delta narrows a stretched node: a 16:9 design on 2400 by 1080 pixels gives 1920
    // - 2400 = -480.
    return {designRatio * _screen->Size().y - _screen->Size().x, 0};
}

} // namespace Duskmere
