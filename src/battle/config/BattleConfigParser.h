#pragma once

#include "battle/config/IBattlesConfig.h"
#include "foundation/game/config/BaseConfigParser.h"

namespace Duskmere {

/// Reads "Battles", and the battle's rows of "Misc".
class BattleConfigParser final : public BaseConfigParser {
public:
    BattleConfigParser(ConfigSection config, IBattlesConfig& battlesConfig);

    /// A row without enemies is a heading or a remark, and is passed over.
    void LoadBattleConfig();
    void LoadBattleMiscConfig(const ConfigSection& misc);

private:
    IBattlesConfig& _battlesConfig;
};

} // namespace Duskmere
