#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// Where the effects of skills leave a figure, and where they hit it.
class CharacterParticleSpawners final : public Component {
public:
    static void Describe(TypeBuilder<CharacterParticleSpawners>& type);

    Handle<Node> SpawnPoint;
    Handle<Node> HitPoint;
};

} // namespace Duskmere
