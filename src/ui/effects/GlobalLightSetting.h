#pragma once

#include "platform/container/Injected.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Platform {
class Renderer;
}

namespace Duskmere {

/// Lights the whole world while it is enabled: a tint that multiplies, and a colour mixed in by its opacity.
class DM_GlobalLightSetting final : public Component {
public:
    static void Describe(TypeBuilder<DM_GlobalLightSetting>& type);

    Color TintColor = Color::White();
    Color LerpColor;

private:
    void OnLateUpdate() override { Light(TintColor, LerpColor); }
    void OnDisable() override { Light(Color::White(), {}); }
    void Light(Color tint, Color lerp);

    Injected<Renderer> _renderer;
};

} // namespace Duskmere
