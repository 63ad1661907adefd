#include "app/checks/BattleChecks.h"

#include "app/checks/ContentCheck.h"
#include "platform/assets/Template.h"

namespace Duskmere {

using namespace Platform;

namespace {

void CheckEffects(const ContentCheck& content, const ContentCheck::Row& row, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        content.RequireAsset<Template>(row.At(key), "SkillsEffects/{0}");
    }
}

/// A combo is offered as one of its halves, whose ids end in their number.
void CheckSkillIcon(const ContentCheck& content, const ContentCheck::Row& skill) {
    const bool isCombo = skill.At("_SkillType").Text == "Combo";
    content.RequireAsset<Template>(skill.At("_SkillID"), isCombo ? "Combat/SkillIcons/{0}0" : "Combat/SkillIcons/{0}");
}

} // namespace

void CheckBattleAssets(const ContentCheck& content) {
    for (const ContentCheck::Row& battle : content.Rows("Battles")) {
        // A row without enemies is a note, which the login skips.
        if (battle.Cells.contains("_Enemies")) {
            content.RequireAsset<Template>(battle.At("_MapId"), "Environments/Battle/{0}/{0}");
        }
    }
    for (const ContentCheck::Row& skill : content.Rows("Skills")) {
        CheckEffects(content, skill, {"_SkillEffect1Cast_FX", "_SkillEffect1Direct_FX"});
        CheckSkillIcon(content, skill);
    }
    for (const ContentCheck::Row& effect : content.Rows("SkillsEffects")) {
        CheckEffects(content, effect, {"_Effect_FX", "_SkillEffect_OnHit_FX"});
    }
}

} // namespace Duskmere
