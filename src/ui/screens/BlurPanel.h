#pragma once

#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Platform {
class Tweener;
}

namespace Duskmere {

/// Blurs what lies behind a popup, a little more with each frame.
class BlurPanel final : public Component {
public:
    static void Describe(TypeBuilder<BlurPanel>& type);

private:
    void OnStart() override;
    void Show(float blur);

    float _time = 0.7F;
    float _delay = 0.5F;
    float _blur = 2;
    Injected<Tweener> _tweener;
};

} // namespace Duskmere
