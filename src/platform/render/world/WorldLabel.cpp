/*
 * Draws text at a node's position and keeps the laid-out result between frames. The layout is
 * redone when the text or its format differs from what was last laid out; colours and outline are
 * applied at drawing time, so animating them costs no new layout.
 */
#include "platform/render/world/WorldLabel.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/render/drawing/DrawList.h"
#include "platform/render/sprites/Sprite.h"
#include "platform/scene/Node.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {

void WorldLabel::Describe(TypeBuilder<WorldLabel>& type) {
    using Self = WorldLabel;
    type.Base<Drawable>();
    type.Content<&Self::_text>();
    type.Fields<&Self::_font, &Self::_weight, &Self::_size, &Self::_alignment, &Self::_color, &Self::_outlineColor,
                &Self::_outlineWidth>();
    type.Property<&Self::Text, &Self::SetText>();
    type.Property<&Self::GetColor, &Self::SetColor>();
    type.Inject<&Self::_renderer>();
}

void WorldLabel::Draw(DrawList& list, const CameraView& view) {
    const Node& node = GetNode();
    // Takes only the length of the node's y axis, which drops rotation and the sign of a mirrored
    // scale. At a scale of 2 and 100 pixels to a unit it is 0.02, so 48 pixels become 0.96 units.
    const float scale = glm::length(Vector3(node.LocalToWorld()[1])) / Sprite::PixelsPerUnit;
    list.SetTransform(glm::scale(glm::translate(view.WorldToScreen, node.Position()), Vector3(scale)));
    list.AddText(Layout(), {0, 0}, {.Tint = _color, .OutlineColor = _outlineColor, .OutlineWidth = _outlineWidth});
}

const TextLayout& WorldLabel::Layout() {
    std::pair wanted{
        _text, TextFormat{.Font = _font, .Weight = _weight, .Size = _size, .Alignment = _alignment, .Wrap = false}};
    if (_laidOut != wanted) {
        _layout = TextLayout(_renderer->Fonts(), _text, wanted.second, {0, 0});
        // Stored after the layout has succeeded; if that throws, the next draw tries again.
        _laidOut = std::move(wanted);
    }
    return _layout;
}

} // namespace Platform
