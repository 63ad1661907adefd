#pragma once

#include "platform/core/Math.h"
#include "platform/render/drawing/Material.h"
#include "platform/scene/Component.h"

namespace Platform {

class Camera;
class DrawList;
struct CameraView;

enum class DrawSpace {
    /// Seen by every camera that sees its layer.
    World,
    /// World positions are screen pixels. Sorted among what its own camera sees, and hidden with that camera.
    Camera,
    /// World positions are screen pixels. Drawn after all cameras.
    Overlay
};
void Describe(TypeBuilder<DrawSpace>& type);

/// Something with a place in the frame: a sprite, a group of them, particles or a canvas. A greater order is in front;
/// then the smaller z; then the later node.
class Drawable : public Component {
public:
    static void Describe(TypeBuilder<Drawable>& type);

    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    Material& GetMaterial() { return _material; }

    virtual DrawSpace Space() const { return DrawSpace::World; }
    /// For `DrawSpace::Camera`; with none it is an overlay.
    virtual const Camera* TargetCamera() const { return nullptr; }
    /// Whether it answers for the rest of its node and all below, which cameras then leave alone.
    virtual bool DrawsSubtree() const { return false; }

    /// Draws with its node's transform and its material, and leaves the list's state as it was.
    void Render(DrawList& list, const CameraView& view);

protected:
    virtual void Draw(DrawList& list, const CameraView& view) = 0;

private:
    Color Wash() const { return _material.Wash(); }
    void SetWash(Color wash) { _material.SetColor(Material::WashName, wash); }
    float Saturation() const { return _material.Saturation(); }
    void SetSaturation(float saturation) { _material.SetFloat(Material::SaturationName, saturation); }

    int _order = 0;
    Material _material;
};

/// Adds the enabled drawables of an active node and of what is below it, but not those that another one answers for.
/// With `owner`, adds those that it answers for.
void CollectDrawables(const Node& node, std::vector<Drawable*>& found, const Drawable* owner = nullptr);
void SortBackToFront(std::vector<Drawable*>& drawables);

} // namespace Platform
