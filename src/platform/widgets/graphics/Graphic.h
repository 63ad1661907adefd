#pragma once

#include "platform/core/Color.h"
#include "platform/render/drawing/Material.h"
#include "platform/widgets/Widget.h"

namespace Platform {

/// A widget that draws something in a colour. A disabled one is neither drawn nor touched.
class Graphic : public Widget {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return _color.value_or(Color::White()); }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return GetColor().A; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    /// Whether it takes touches, however transparent it is.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

    const Material& GetMaterial() const { return _material; }
    void SetMaterialFloat(std::string_view name, float value) { _material.SetFloat(name, value); }
    void SetMaterialColor(std::string_view name, Color value) { _material.SetColor(name, value); }
    void ClearMaterial() { _material = {}; }
    /// Material values by name, for asset files and clips.
    float Blur() const { return _material.Blur(); }
    void SetBlur(float blur) { _material.SetFloat(Material::BlurName, blur); }
    float Saturation() const { return _material.Saturation(); }
    void SetSaturation(float saturation) { _material.SetFloat(Material::SaturationName, saturation); }

    bool TakesTouch(Vector2) const override { return _raycastTarget; }

protected:
    explicit Graphic(bool isRaycastTarget) : _raycastTarget(isRaycastTarget) {}

    bool HasColor() const { return _color.has_value(); }

private:
    std::optional<Color> _color;
    bool _raycastTarget;
    Material _material;
};

} // namespace Platform
