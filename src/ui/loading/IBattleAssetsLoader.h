#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "ui/loading/RequireComponent.h"

namespace Platform {
class Sprite;
}

namespace Duskmere {

/// What a battle shows besides its fighters and its arena.
class IBattleAssetsLoader {
public:
    virtual ~IBattleAssetsLoader() = default;

    virtual Node& LoadAttackResultParticle(Node* parent) = 0;
    /// Not instantiated; null when there is none.
    virtual std::shared_ptr<Template> LoadSkillFXTemplate(const std::string& fxName) = 0;
    /// The new node carries a `BattleStatusBarsBindable`.
    virtual Node& LoadStatusBars(Node* parent) = 0;
    virtual std::shared_ptr<Sprite> GetStatusEffectIcon(const std::string& statusEffect) = 0;
    virtual Node& LoadSkillIconTemplate(const SkillId& skillId, Node* parent) = 0;
};

} // namespace Duskmere
