/*
 * Adds the character side's bindables, binders, particle spawners and widget view model to the
 * registry passed in, and keeps no state of its own. A new type of this kind is registered by
 * adding it to one of these calls.
 */
#include "characters/CharacterTypes.h"

#include "characters/icons/CharacterParticleSpawners.h"
#include "characters/inventory/ResourceIconBindable.h"
#include "characters/inventory/ResourceIconBinder.h"
#include "characters/inventory/ResourceWidgetViewModel.h"
#include "characters/model/ClothesBinder.h"
#include "characters/model/EnvironmentCharacterBindable.h"
#include "platform/reflection/TypeRegistry.h"

namespace Duskmere {

void RegisterCharacterTypes(TypeRegistry& types) {
    types.Add<ResourceIconBindable>();
    types.Add<CharacterParticleSpawners>();
    types.Add<CharacterBindable, EnvironmentCharacterBindable, ClothesBinder, ResourceIconBinder>();
    types.Add<ResourceWidgetViewModel>();
}

} // namespace Duskmere
