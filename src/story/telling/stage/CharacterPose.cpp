/*
 * Registers each pose for reflection, none included; a pose added to the enum belongs here too.
 */
#include "story/telling/stage/CharacterPose.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void Describe(TypeBuilder<CharacterPose>& type) {
    using enum CharacterPose;
    type.Values<none, idle01, idle02, idle03, angry, laugh, pensive, special1, special2, sad, agitated>();
}

} // namespace Duskmere
