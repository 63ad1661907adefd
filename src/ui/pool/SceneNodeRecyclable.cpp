/*
 * Registers the pooled component for reflection with its base alone, without fields.
 */
#include "ui/pool/SceneNodeRecyclable.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void SceneNodeRecyclable::Describe(TypeBuilder<SceneNodeRecyclable>& type) {
    type.Base<Component>();
}

} // namespace Duskmere
