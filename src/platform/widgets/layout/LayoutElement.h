#pragma once

#include "platform/widgets/Widget.h"
#include "platform/widgets/layout/Anchors.h"

#include <limits>

namespace Platform {

/// What a node asks of the layout around it. Its fields may be written on the node itself.
class LayoutElement final : public Widget {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    /// Its own, or else the size written on the node. Both also work on a template's nodes.
    float PreferredWidth() const { return Preferred(Horizontal); }
    float PreferredHeight() const { return Preferred(Vertical); }
    void SetPreferredWidth(float width) { SetAndLayOut(_preferredWidth, width); }
    void SetPreferredHeight(float height) { SetAndLayOut(_preferredHeight, height); }
    /// 0 when it names none.
    float OwnPreferred(Axis axis) const { return axis == Horizontal ? _preferredWidth : _preferredHeight; }

    /// Its share of the room that a row or a column has left over.
    float Grow() const { return _grow; }
    /// Placed by its own anchors, and not counted as its parent's content.
    bool IgnoresLayout() const { return _ignoreLayout; }
    float Limit(Axis axis, float size) const;

private:
    float Preferred(Axis axis) const;

    float _preferredWidth = 0;
    float _preferredHeight = 0;
    float _minWidth = 0;
    float _minHeight = 0;
    float _maxWidth = std::numeric_limits<float>::max();
    float _maxHeight = std::numeric_limits<float>::max();
    float _grow = 0;
    bool _ignoreLayout = false;
};

/// Sizes its node to the content, whatever size or anchors it was given. By default only the height.
class ContentSizeFitter final : public Widget {
public:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    bool Fits(Axis axis) const { return axis == Horizontal ? _horizontal : _vertical; }
    /// Fits now, instead of at the end of the frame.
    void SetLayoutVertical();

private:
    bool _horizontal = false;
    bool _vertical = true;
};

} // namespace Platform
