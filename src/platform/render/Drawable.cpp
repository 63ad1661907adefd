/*
 * Gathers the drawables of a node and those below it, sorts them, and draws one with its transform
 * and material. CollectDrawables leaves them in the order of the tree, which the stable sort keeps
 * for ties.
 */
#include "platform/render/Drawable.h"

#include "platform/core/Sorting.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/cameras/CameraView.h"
#include "platform/render/drawing/DrawList.h"
#include "platform/scene/Node.h"

namespace Platform {

void Describe(TypeBuilder<DrawSpace>& type) {
    type.Values<DrawSpace::World, DrawSpace::Camera, DrawSpace::Overlay>();
}

void Drawable::Describe(TypeBuilder<Drawable>& type) {
    type.Base<Component>();
    type.Field<&Drawable::_order>();
    type.Field<&Drawable::Wash, &Drawable::SetWash>();
    type.Field<&Drawable::Saturation, &Drawable::SetSaturation>();
}

void Drawable::Render(DrawList& list, const CameraView& view) {
    const auto scope = list.Save();
    list.SetTransform(view.WorldToScreen * GetNode().LocalToWorld());
    list.Apply(_material);
    Draw(list, view);
}

void CollectDrawables(const Node& node, std::vector<Drawable*>& found, const Drawable* owner) {
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    const std::size_t foundBefore = found.size();
    for (const auto& component : node.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (!drawable || drawable == owner) {
            continue;
        }
        // A group takes over its node: siblings found before it are dropped, and the early return
        // skips later ones and the children. A disabled group does so too, which hides all that it
        // answers for.
        const bool takesOver = drawable->DrawsSubtree() && !owner;
        if (takesOver) {
            found.resize(foundBefore);
        }
        if (drawable->IsActiveAndEnabled() && (takesOver || !drawable->DrawsSubtree())) {
            found.push_back(drawable);
        }
        if (takesOver) {
            return;
        }
    }
    for (const auto& child : node.Children()) {
        // The owner is not passed on, so a group further down takes over its own part.
        CollectDrawables(*child, found);
    }
}

void SortBackToFront(std::vector<Drawable*>& drawables) {
    StableSortBy(drawables, [](const Drawable* drawable) {
        const bool isInWorld = drawable->Space() == DrawSpace::World;
        // Keys rise from back to front: at equal order, z 5 gives -5 and comes before z 2 with -2,
        // and what is not in the world comes after both.
        return std::pair{drawable->Order(), isInWorld ? -drawable->GetNode().Position().z : HUGE_VALF};
    });
}

} // namespace Platform
