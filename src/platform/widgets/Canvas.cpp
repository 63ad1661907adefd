/*
 * Draws the tree of rectangles below a canvas and finds the node that a touch hits. Both walks
 * start with the layout brought up to date, since they read `LaidOutRect` as it stands. Drawing
 * goes from parent to children in order, with opacity, tint, clip and scale handed down; hit
 * testing asks the last child first and the node itself after its children, so the touch goes to
 * what was drawn on top. A `Canvas` uses its own `View` for both walks, while a `WorldCanvas`
 * draws with the view that it is given.
 */
#include "platform/widgets/Canvas.h"

#include "platform/input/Handlers.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/Rehearsal.h"
#include "platform/render/cameras/Camera.h"
#include "platform/render/display/Screen.h"
#include "platform/render/drawing/DrawList.h"
#include "platform/tasks/MainLoop.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WorldCanvas.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {
namespace {

/// `isParentOnShow` when the frame on show drew the node's parent.
void DrawNode(DrawList& list, const Node& node, const CameraView& view, bool isParentOnShow);

/// A character or an effect that stands on the canvas.
void DrawModel(DrawList& list, const Node& node, const CameraView& view) {
    std::vector<Drawable*> drawables;
    CollectDrawables(node, drawables);
    SortBackToFront(drawables);
    for (Drawable* drawable : drawables) {
        if (DrawList* drawnTo = list.For(drawable->GetNode(), node)) {
            drawable->Render(*drawnTo, view);
        }
    }
}

/// Draws the sprites and particles that share a node with a rectangle. False when one of them drew the children too.
bool DrawOwnDrawables(DrawList& list, const RectTransform& rect, const CameraView& view) {
    const auto components = rect.GetNode().Components();
    const bool hasOnlyWidgets = components.size() == rect.Widgets().size() + 1;
    for (std::size_t index = 0; !hasOnlyWidgets && index < components.size(); ++index) {
        auto* drawable = dynamic_cast<Drawable*>(components[index].get());
        // A `Canvas` reports camera or overlay space, so the canvas whose node is being drawn does
        // not render itself again from here.
        if (drawable && drawable->IsActiveAndEnabled() && drawable->Space() == DrawSpace::World) {
            drawable->Render(list, view);
            if (drawable->DrawsSubtree()) {
                return false;
            }
        }
    }
    return true;
}

void DrawContents(DrawList& list, const RectTransform& rect, const CameraView& view, bool isOnShow) {
    const Node& node = rect.GetNode();
    if (!rect.Widgets().empty()) {
        const Rect area = rect.LaidOutRect();
        list.SetTransform(view.WorldToScreen * node.LocalToWorld());
        for (const Widget* widget : rect.Widgets()) {
            widget->Draw(list, area);
        }
        // The clip is set after the node's own widgets are drawn, so it cuts its drawables and
        // children but not those widgets.
        if (const std::optional<float> radius = rect.ClipRadius()) {
            list.Clip(area, *radius);
        }
    }
    if (DrawOwnDrawables(list, rect, view)) {
        for (const auto& child : node.Children()) {
            DrawNode(list, *child, view, isOnShow);
        }
    }
}

// Moves the center to the origin, scales there and moves back, so the center stays put: at scale 2
// about x = 10, a point at 13 goes to 16 before the view applies.
CameraView ScaledAbout(CameraView view, Vector3 center, float scale) {
    const Matrix scaled = glm::scale(glm::translate(view.WorldToScreen, center), {scale, scale, 1});
    view.WorldToScreen = glm::translate(scaled, -center);
    return view;
}

/// A part that comes into view where its parent is on show may be left out until it is whole, unless it would leave
/// half the screen or more bare.
bool MayLeaveOut(const DrawList& list, const RectTransform& rect, bool isParentOnShow) {
    if (!isParentOnShow || list.IsOnShow(rect.DrawnFrames())) {
        return false;
    }
    // On a 1000 by 2000 screen a part of 1000 by 900 pixels may be left out, while one of 1000 by
    // 1000 covers exactly half and may not.
    const Vector2 screen = list.ScreenSize();
    const Rect bounds = rect.ScreenBounds();
    return bounds.Width * bounds.Height < screen.x * screen.y / 2;
}

void DrawNode(DrawList& shown, const Node& node, const CameraView& view, bool isParentOnShow) {
    DrawList* drawnTo = shown.For(node);
    if (!drawnTo) {
        return;
    }
    DrawList& list = *drawnTo;
    const RectTransform* rect = RectTransform::ActiveOn(node);
    if (!rect) {
        DrawModel(list, node, view);
        return;
    }
    const Appearance look = rect->GetAppearance();
    if (look.Opacity <= 0) {
        return;
    }
    // Held until the function returns, after the children are drawn, so tint, saturation and clip
    // cover the whole branch.
    const auto scope = list.Save();
    if (look != Appearance{}) {
        list.Tint({look.Brightness, look.Brightness, look.Brightness, look.Opacity});
        list.Saturate(look.Saturation);
    }
    const DrawList::PartStart part = list.BeginPart(rect->DrawnFrames(), MayLeaveOut(list, *rect, isParentOnShow));
    DrawContents(list, *rect, look.Scale == 1 ? view : ScaledAbout(view, rect->WorldCenter(), look.Scale),
                 part.IsOnShow);
    list.EndPart(rect->DrawnFrames(), part);
}

bool FiltersAllow(const Node& node, Vector2 screenPoint) {
    return std::ranges::all_of(HandlersOn<IRaycastFilter>(node), [&](const auto& filter) {
        return filter->IsRaycastLocationValid(screenPoint, nullptr);
    });
}

Node* HitNode(Node& node, const CameraView& view, Vector2 screenPoint) {
    const RectTransform* rect = RectTransform::ActiveOn(node);
    if (!rect || rect->DrawnFrames().IsLeftOut || !std::ranges::all_of(rect->Widgets(), &Widget::AllowsTouches)) {
        return nullptr;
    }
    const std::optional<Vector2> point = view.ToLocal(node.LocalToWorld(), screenPoint);
    const bool isInside = point && rect->LaidOutRect().Contains(*point);
    // Outside the rectangle the search still goes on, since children may reach beyond it, unless
    // the node clips them.
    if (!point || (!isInside && rect->ClipRadius())) {
        return nullptr;
    }
    // A screen that does not show yet stands in the way of the touches over it (see `HitTest`).
    if (Rehearsal::IsOffStage(node)) {
        return isInside ? &node : nullptr;
    }
    Node* hit = nullptr;
    for (int index = node.ChildCount() - 1; index >= 0 && !hit; --index) {
        hit = HitNode(node.Child(index), view, screenPoint);
    }
    const auto takesTouch = [&](const Widget* widget) { return widget->TakesTouch(*point); };
    if (!hit && isInside && std::ranges::any_of(rect->Widgets(), takesTouch)) {
        hit = &node;
    }
    // Filters judge hits from below as well, so a node can refuse a touch that its child took; the
    // search then goes on with the siblings behind it.
    return hit && FiltersAllow(node, screenPoint) ? hit : nullptr;
}

} // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<Drawable>();
    type.Field<&Canvas::_camera>();
    type.Inject<&Canvas::_screen>();
}

// The recursion climbs to the root before it looks at any node, so the highest canvas wins over
// nested ones.
Canvas* Canvas::OutermostFrom(const Node& node) {
    Canvas* outer = node.Parent() ? OutermostFrom(*node.Parent()) : nullptr;
    return outer ? outer : node.PeekComponent<Canvas>();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = OutermostFrom(GetNode())->GetNode().PeekComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(ScreenSize())
                  : CanvasScaler::ScaleToFit(CanvasScaler::DesignResolution, ScreenSize());
}

Vector2 Canvas::Size() const {
    return ScreenSize() / ScaleFactor();
}

CameraView Canvas::View() const {
    const float scale = ScaleFactor();
    // Applied from right to left: units become pixels, then the origin moves to the middle of the
    // screen. On a 540 by 960 screen with the default scaling, the scale is 0.5 and the canvas
    // point (100, 0) lands on (320, 480).
    const Matrix toPixels = glm::scale(glm::translate(Matrix(1), {ScreenSize() / 2.0F, 0}), {scale, scale, 1});
    return {.WorldToScreen = toPixels * glm::inverse(GetNode().LocalToWorld()), .ScreenSize = ScreenSize()};
}

// At least one pixel each way, so a screen without size does not lead to a scale of zero and a
// division by it.
Vector2 Canvas::ScreenSize() const {
    return glm::max(_screen->Size(), 1.0F);
}

Node* Canvas::HitTest(const CameraView&, Vector2 screenPoint) {
    RectTransform::Of(GetNode()).UpdateLayout();
    return HitNode(GetNode(), View(), screenPoint);
}

void Canvas::OnEnable() {
    const Handle rect = &RectTransform::Of(GetNode());
    _layoutPhase = MainLoop::Current().Join(FramePhase::Layout, [rect] { rect->UpdateLayout(); });
}

void Canvas::Draw(DrawList& list, const CameraView&) {
    RectTransform::Of(GetNode()).UpdateLayout();
    // Passes `false` because nothing above the canvas was drawn, which keeps `MayLeaveOut` from
    // dropping the root.
    DrawNode(list, GetNode(), View(), false);
}

void WorldCanvas::Describe(TypeBuilder<WorldCanvas>& type) {
    type.Base<Drawable>();
}

void WorldCanvas::Draw(DrawList& list, const CameraView& view) {
    for (const auto& child : GetNode().Children()) {
        if (const RectTransform* rect = RectTransform::ActiveOn(*child)) {
            rect->UpdateLayout();
        }
        DrawNode(list, *child, view, false);
    }
}

} // namespace Platform
