#pragma once

#include "foundation/game/config/BaseConfigParser.h"
#include "world/energy/IEnergyService.h"

namespace Duskmere {

/// Reads the cap and the refill interval; the last row wins.
class EnergyConfigParser final : public BaseConfigParser {
public:
    explicit EnergyConfigParser(ConfigSection config) : BaseConfigParser(std::move(config)) {}

    void LoadInto(IEnergyService& energyService) const {
        for (const ConfigRow& row : _config) {
            // A row must have this column, though a refill is always of one point.
            row.Get<int>("_EnergyUnit");
            energyService.SetConfiguration(row.Get<int>("_RefillTime"), row.Get<int>("_EnergyCap"));
        }
    }
};

} // namespace Duskmere
