#pragma once

#include "foundation/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace Duskmere {

/// A pose's name is its animator trigger.
enum class CharacterPose {
    none = -1,
    idle01,
    idle02,
    idle03,
    angry,
    laugh,
    pensive,
    special1,
    special2,
    sad,
    agitated
};
void Describe(TypeBuilder<CharacterPose>& type);

} // namespace Duskmere
