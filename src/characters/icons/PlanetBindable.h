#pragma once

#include "databinding/Bindables.h"
#include "foundation/game/ids/WorldIds.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// A character's home planet on the character sheet.
class PlanetBindable final : public BindableObject {
public:
    Property<Duskmere::PlanetId> PlanetId{this, "PlanetId"};
    Property<bool> Unlocked{this, "Unlocked"};

    PlanetBindable(Duskmere::PlanetId planetId, bool unlocked);
    static void Describe(TypeBuilder<PlanetBindable>& type);
};

} // namespace Duskmere
