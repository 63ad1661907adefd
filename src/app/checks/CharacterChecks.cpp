/*
 * Checks that the characters, enemies and clothes named in the content have the assets that their
 * ids imply. Paths are built by putting the id into a pattern, and faults are reported at the
 * place in the content that mentions the id. Characters and enemies share the fighter's checks,
 * while body parts are checked for characters alone.
 */
#include "app/checks/CharacterChecks.h"

#include "app/checks/ContentCheck.h"
#include "app/loading/AssetsLoaderService.h"
#include "characters/model/ClothesBinder.h"
#include "platform/animation/animator/AnimatorController.h"
#include "platform/assets/Template.h"
#include "platform/render/sprites/Sprite.h"
#include "platform/render/world/Avatar.h"

namespace Duskmere {

using namespace Platform;

namespace {

// The id fills both places: "Wolf" gives "Characters/Wolf/Animations/Wolf_Combat".
constexpr char CombatAnimatorPath[] = "Characters/{0}/Animations/{0}_Combat";
constexpr char ModelPath[] = "Characters/{0}/Models/{0}_character";

/// A battle would wait for ever on a skill whose clip never plays. A controller that cannot be read has been told of
/// already, and the empty one that stands in for it lacks every trigger.
void CheckSkillTriggers(const ContentCheck& content, const ContentCheck::Row& fighter,
                        const ContentCheck::Mention& id) {
    const auto controller =
        content.Faults().Assets().TryLoadAsWritten<AnimatorController>(Format(CombatAnimatorPath, id.Text));
    for (const char* key : {"_Skill1ID", "_Skill2ID"}) {
        const ContentCheck::Mention skill = fighter.At(key);
        // An empty skill cell is passed over, and so is a controller that did not load, which
        // CheckFighter has already required under the same path.
        if (controller && !skill.Text.empty() && !controller->HasTrigger(skill.Text)) {
            content.Faults().Report(skill.Where,
                                    Format("'{0}' has no trigger '{1}'", controller->AssetPath(), skill.Text));
        }
    }
}

// The key of the id is a parameter because the two tables name it differently: _CharacterID and
// _EnemyID.
void CheckFighter(const ContentCheck& content, const ContentCheck::Row& fighter, const std::string& idKey) {
    const ContentCheck::Mention id = fighter.At(idKey);
    content.RequireAsset<Template>(id, ModelPath);
    content.RequireAsset<Sprite>(id, "Characters/{0}/UI/{0}_icon");
    content.RequireAsset<AnimatorController>(id, CombatAnimatorPath);
    // Whatever the trigger check throws is reported at this id, so the remaining fighters are
    // still checked.
    content.Faults().ReportFailures(id.Where, [&] { CheckSkillTriggers(content, fighter, id); });
}

/// A model that is dressed is built of body parts that only its id names.
void CheckBodyParts(const ContentCheck& content, const ContentCheck::Mention& id) {
    const auto model = content.Faults().Assets().TryLoad<Template>(Format(ModelPath, id.Text));
    // A missing model ends the check quietly, as CheckFighter has already required it. One without
    // a ClothesBinder, even an inactive one, is not dressed and needs no parts.
    if (!model || !model->Root().GetComponentInChildren<ClothesBinder>(Inactive::Include)) {
        return;
    }
    // Asks AssetsLoaderService for each path instead of spelling it out, so the check follows the
    // loader if its layout changes.
    for (const char* bodyPart : ClothesBinder::BodyParts) {
        const std::string path =
            AssetsLoaderService::BodyPartPath(CharacterId(id.Text), bodyPart, ClothesBinder::BodyPartVariant);
        const auto part = content.Faults().Assets().TryLoad<Template>(path);
        if (!part) {
            content.Faults().Report(
                id.Where, Format("There is no Template '{0}', which the model of '{1}' wears", path, id.Text));
        } else if (!part->Root().GetComponentInChildren<AvatarPart>(Inactive::Include)) {
            // The part exists but could not be worn: it needs an AvatarPart somewhere below its
            // root, active or not.
            content.Faults().Report(id.Where, Format("'{0}' has no AvatarPart", path));
        }
    }
}

} // namespace

void CheckCharacterAssets(const ContentCheck& content) {
    for (const auto& character : content.Rows("Characters")) {
        const ContentCheck::Mention id = character.At("_CharacterID");
        // Comes before CheckBodyParts, which relies on the model's absence having been reported
        // here.
        CheckFighter(content, character, "_CharacterID");
        content.RequireAsset<AnimatorController>(id, "Characters/{0}/Animations/{0}");
        content.RequireAsset<Sprite>(id, "Characters/{0}/UI/{0}_shards_icon");
        content.Faults().ReportFailures(id.Where, [&] { CheckBodyParts(content, id); });
    }
    for (const auto& enemy : content.Rows("Enemies")) {
        CheckFighter(content, enemy, "_EnemyID");
    }
}

void CheckClothesAssets(const ContentCheck& content) {
    for (const auto& clothes : content.Rows("Clothes")) {
        // The category goes into the pattern directly and only the id is left as {0}: category
        // "Hats" and id "Cap" lead to "Clothes/Hats/Cap/Models/Cap" for the model and
        // "Clothes/Hats/Cap/Icon/Cap" for the icon.
        const std::string folder = "Clothes/" + clothes.At("_ClothesCategory").Text;
        content.RequireAsset<Template>(clothes.At("_ClothesID"), folder + "/{0}/Models/{0}");
        content.RequireAsset<Sprite>(clothes.At("_ClothesID"), folder + "/{0}/Icon/{0}");
    }
}

} // namespace Duskmere
