#include "app/checks/CharacterChecks.h"

#include "app/checks/ContentCheck.h"
#include "platform/animation/animator/AnimatorController.h"
#include "platform/assets/Template.h"
#include "platform/render/sprites/Sprite.h"

namespace Duskmere {

using namespace Platform;

namespace {

constexpr char CombatAnimatorPath[] = "Characters/{0}/Animations/{0}_Combat";

/// A battle would wait for ever on a skill whose clip never plays.
void CheckSkillTriggers(const ContentCheck& content, const ContentCheck::Row& fighter,
                        const ContentCheck::Mention& id) {
    const auto controller = content.Faults().Assets().TryLoad<AnimatorController>(Format(CombatAnimatorPath, id.Text));
    for (const char* key : {"_Skill1ID", "_Skill2ID"}) {
        const ContentCheck::Mention skill = fighter.At(key);
        if (controller && !skill.Text.empty() && !controller->HasTrigger(skill.Text)) {
            content.Faults().Report(skill.Where,
                                    Format("'{0}' has no trigger '{1}'", controller->AssetPath(), skill.Text));
        }
    }
}

void CheckFighter(const ContentCheck& content, const ContentCheck::Row& fighter, const std::string& idKey) {
    const ContentCheck::Mention id = fighter.At(idKey);
    content.RequireAsset<Template>(id, "Characters/{0}/Models/{0}_character");
    content.RequireAsset<Sprite>(id, "Characters/{0}/UI/{0}_icon");
    content.RequireAsset<AnimatorController>(id, CombatAnimatorPath);
    content.Faults().ReportFailures(id.Where, [&] { CheckSkillTriggers(content, fighter, id); });
}

} // namespace

void CheckCharacterAssets(const ContentCheck& content) {
    for (const auto& character : content.Rows("Characters")) {
        CheckFighter(content, character, "_CharacterID");
        content.RequireAsset<AnimatorController>(character.At("_CharacterID"), "Characters/{0}/Animations/{0}");
        content.RequireAsset<Sprite>(character.At("_CharacterID"), "Characters/{0}/UI/{0}_shards_icon");
    }
    for (const auto& enemy : content.Rows("Enemies")) {
        CheckFighter(content, enemy, "_EnemyID");
    }
}

void CheckClothesAssets(const ContentCheck& content) {
    for (const auto& clothes : content.Rows("Clothes")) {
        const std::string folder = "Clothes/" + clothes.At("_ClothesCategory").Text;
        content.RequireAsset<Template>(clothes.At("_ClothesID"), folder + "/{0}/Models/{0}");
        content.RequireAsset<Sprite>(clothes.At("_ClothesID"), folder + "/{0}/Icon/{0}");
    }
}

} // namespace Duskmere
