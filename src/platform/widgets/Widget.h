#pragma once

#include "platform/core/Rect.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Platform {

class DrawList;
class RectTransform;

/// How a widget changes the look of its node and of everything below it.
struct Appearance {
    float Opacity = 1;
    float Brightness = 1;
    float Saturation = 1;
    /// About the rectangle's centre. Touches are not affected.
    float Scale = 1;

    bool operator==(const Appearance&) const = default;
};

/// A component that takes part in the layout, drawing or hit-testing of its node's rectangle. It gives the node a
/// `RectTransform` when that has none. A subclass that overrides `OnEnable` or `OnDisable` calls the base.
class Widget : public Component {
public:
    static void Describe(TypeBuilder<Widget>& type);

    RectTransform& GetRectTransform() const;

    /// The room that its content needs; absent leaves that to the node's children.
    virtual std::optional<float> ContentWidth() const { return std::nullopt; }
    virtual std::optional<float> ContentHeight(float /*width*/) const { return std::nullopt; }
    /// The size that it takes when nothing else gives it one.
    virtual std::optional<Vector2> NaturalSize() const { return std::nullopt; }

    virtual void Style(Appearance& /*appearance*/) const {}
    virtual void Draw(DrawList& /*list*/, const Rect& /*rect*/) const {}
    /// Present when the node's children are cut off at its rectangle.
    virtual std::optional<float> ClipRadius() const { return std::nullopt; }

    /// Whether it takes a touch at that point of its rectangle.
    virtual bool TakesTouch(Vector2 /*localPoint*/) const { return false; }
    /// False lets touches pass through the node and everything below it.
    virtual bool AllowsTouches() const { return true; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Does nothing while the widget is not showing, so setters may call it at any time.
    void InvalidateLayout() const;

    template <class T>
    void SetAndLayOut(T& member, const T& value) {
        if (member != value) {
            member = value;
            InvalidateLayout();
        }
    }

private:
    Handle<RectTransform> _shownOn;
};

} // namespace Platform
