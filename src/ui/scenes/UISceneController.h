#pragma once

#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// Lets the scene flow switch the UI camera off for a battle.
class UISceneController final : public Component {
public:
    static void Describe(TypeBuilder<UISceneController>& type);

    void EnableCamera();
    void DisableCamera();

private:
    Handle<Node> _camera;
};

} // namespace Duskmere
