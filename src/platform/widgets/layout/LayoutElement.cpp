/*
 * Resolves the sizes a node asks for and keeps them within its limits; a second widget marks the
 * axes on which its node fits its content, and can ask for the layout at once.
 */
#include "platform/widgets/layout/LayoutElement.h"

#include "platform/assets/Template.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/RectTransform.h"

namespace Platform {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    using Self = LayoutElement;
    type.Base<Widget>();
    type.Mark(NodeShorthand{});
    type.Fields<&Self::_preferredWidth, &Self::_preferredHeight, &Self::_minWidth, &Self::_minHeight, &Self::_maxWidth,
                &Self::_maxHeight, &Self::_grow, &Self::_ignoreLayout>();
    type.Property<&Self::PreferredWidth, &Self::SetPreferredWidth>();
    type.Property<&Self::PreferredHeight, &Self::SetPreferredHeight>();
}

// A positive size of its own wins, then the fixed size on the node's rectangle, then 0.
float LayoutElement::Preferred(Axis axis) const {
    const auto* rect = GetNode().PeekComponent<RectTransform>();
    return OwnPreferred(axis) > 0 || !rect ? OwnPreferred(axis) : rect->FixedSize(axis).value_or(0);
}

// The maximum is applied last and so beats a larger minimum: size 50 with minimum 100 and maximum
// 80 gives 80.
float LayoutElement::Limit(Axis axis, float size) const {
    return axis == Horizontal ? std::min(std::max(size, _minWidth), _maxWidth)
                              : std::min(std::max(size, _minHeight), _maxHeight);
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Base<Widget>();
    type.Fields<&ContentSizeFitter::_horizontal, &ContentSizeFitter::_vertical>();
}

// Runs the rectangle's whole layout update, whichever axes are fitted.
void ContentSizeFitter::SetLayoutVertical() {
    GetRectTransform().UpdateLayout();
}

} // namespace Platform
