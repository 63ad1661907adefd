/*
 * Lists the enumerators of the two enums for reflection, so a value added to either enum has to be
 * added here too.
 */
#include "characters/screens/CharacterScreenData.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void Describe(TypeBuilder<TabSelected>& type) {
    using enum TabSelected;
    type.Values<Level, Locked, Stats, Powers, Bond, None>();
}

void Describe(TypeBuilder<CloseButtonType>& type) {
    type.Values<CloseButtonType::BackButton, CloseButtonType::BackAndReadyButton>();
}

} // namespace Duskmere
