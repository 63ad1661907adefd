/*
 * Keeps the values that change the picture in their own fields, and all other names in maps.
 */
#include "platform/render/drawing/Material.h"

namespace Platform {

// The conditional picks the place to write to and evaluates only that operand, so a map gains an
// entry only for a name that has no field.
void Material::SetFloat(std::string_view name, float value) {
    (name == SaturationName ? _saturation : name == BlurName ? _blur : _floats[std::string(name)]) = value;
}

// A name with a field ignores `fallback`, even if it was never set.
float Material::GetFloat(std::string_view name, float fallback) const {
    if (name == SaturationName || name == BlurName) {
        return name == BlurName ? _blur : _saturation;
    }
    const auto found = _floats.find(name);
    return found == _floats.end() ? fallback : found->second;
}

void Material::SetColor(std::string_view name, Color value) {
    (name == TintName ? _tint : name == WashName ? _wash : _colors[std::string(name)]) = value;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    if (name == TintName || name == WashName) {
        return name == TintName ? _tint : _wash;
    }
    const auto found = _colors.find(name);
    return found == _colors.end() ? fallback : found->second;
}

} // namespace Platform
