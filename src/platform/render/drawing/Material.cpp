#include "platform/render/drawing/Material.h"

namespace Platform {

void Material::SetFloat(std::string_view name, float value) {
    _floats.insert_or_assign(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const auto found = _floats.find(name);
    return found == _floats.end() ? fallback : found->second;
}

void Material::SetColor(std::string_view name, Color value) {
    _colors.insert_or_assign(std::string(name), value);
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const auto found = _colors.find(name);
    return found == _colors.end() ? fallback : found->second;
}

} // namespace Platform
