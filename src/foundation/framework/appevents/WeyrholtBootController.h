#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"

namespace Tolvane::Weyrholt::Client {

/// The framework's part of the boot scene: it makes the application-events node, unless an earlier boot has.
class WeyrholtBootController final : public Component {
public:
    static void Describe(TypeBuilder<WeyrholtBootController>& type);

private:
    void OnCreate() override;

    Injected<SceneManager> _scenes;
};

} // namespace Tolvane::Weyrholt::Client
