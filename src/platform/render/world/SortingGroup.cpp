/*
 * Draws the drawables below a node as one unit: it tints the list with the group's colour, then
 * gathers, sorts and renders the members.
 */
#include "platform/render/world/SortingGroup.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/render/drawing/DrawList.h"

namespace Platform {

void SortingGroup::Describe(TypeBuilder<SortingGroup>& type) {
    type.Base<Drawable>();
    type.Field<&SortingGroup::_color>();
    type.Property<&SortingGroup::GetColor, &SortingGroup::SetColor>();
    type.Property<&SortingGroup::Alpha, &SortingGroup::SetAlpha>();
}

void SortingGroup::Draw(DrawList& list, const CameraView& view) {
    list.Tint(_color);
    // Rebuilt on each draw, so the raw pointers are not relied on from one frame to the next.
    _members.clear();
    CollectDrawables(GetNode(), _members, this);
    SortBackToFront(_members);
    for (Drawable* member : _members) {
        // A member for which there is no list is skipped.
        if (DrawList* drawnTo = list.For(member->GetNode(), GetNode())) {
            member->Render(*drawnTo, view);
        }
    }
}

} // namespace Platform
