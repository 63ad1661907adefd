/*
 * Takes over a planet's id and its unlocked state on construction, and registers both so that a
 * view can bind to them.
 */
#include "characters/icons/PlanetBindable.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

PlanetBindable::PlanetBindable(Duskmere::PlanetId planetId, bool unlocked) {
    PlanetId = std::move(planetId);
    Unlocked = unlocked;
}

void PlanetBindable::Describe(TypeBuilder<PlanetBindable>& type) {
    type.Base<BindableObject>();
    type.Properties<&PlanetBindable::PlanetId, &PlanetBindable::Unlocked>();
}

} // namespace Duskmere
