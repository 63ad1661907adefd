/*
 * Describes the back buttons' fields for reflection: the exit animation on the shared base, and
 * the checkpoint on the one button that needs it.
 */
#include "ui/navigation/BackButtons.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void BackButton::Describe(TypeBuilder<BackButton>& type) {
    type.Base<NavigationButton>();
    type.Fields<&BackButton::_exitAnimationType>();
}

void BackButtonCloseViewToCheckpoint::Describe(TypeBuilder<BackButtonCloseViewToCheckpoint>& type) {
    type.Base<BackButton>();
    type.Fields<&BackButtonCloseViewToCheckpoint::_checkpoint>();
}

} // namespace Duskmere
