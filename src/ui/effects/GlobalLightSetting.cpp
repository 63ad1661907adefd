/*
 * Writes a tint and a wash colour into the renderer's global values, so they are not tied to one
 * node's material.
 */
#include "ui/effects/GlobalLightSetting.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/render/Renderer.h"

namespace Duskmere {

void DM_GlobalLightSetting::Describe(TypeBuilder<DM_GlobalLightSetting>& type) {
    using Self = DM_GlobalLightSetting;
    type.Base<Component>();
    type.Fields<&Self::TintColor, &Self::LerpColor>();
    type.Inject<&Self::_renderer>();
}

void DM_GlobalLightSetting::Light(Color tint, Color lerp) {
    // Without a renderer the call changes nothing.
    if (_renderer) {
        _renderer->Globals().SetColor(Renderer::GlobalTintName, tint);
        _renderer->Globals().SetColor(Renderer::GlobalWashName, lerp);
    }
}

} // namespace Duskmere
