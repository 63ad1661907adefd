/*
 * Reads the skill sheets through a login, or through the parser alone for faulty ones, and checks
 * the finished skills: effects, filled descriptions, combo halves and build-up bars. Plain and
 * special skills are found by GetSkill, and combos by GetComboSkills. The fixture resolves the
 * service before the login fills it, so a test must log in before it asks for a skill.
 */
#include "../CharacterRulesTest.h"
#include "characters/skills/CharactersSkillsAndEffectsConfigParser.h"
#include "characters/skills/SkillsService.h"

namespace Duskmere::Testing {
namespace {

class SkillsServiceTest : public CharacterRulesTest {
protected:
    Handle<ISkillsService> Skills = Services().Resolve<ISkillsService>();
};

TEST_F(SkillsServiceTest, ASkillGivesItsEffectsTheirStrength) {
    LogIn();
    const auto jab = Skills->GetSkill(SkillId("Jab"));
    // Both numbers in the text come from the skill's effects, in their order: 120 from the hit and
    // 30 from the guard.
    EXPECT_EQ(jab->Description, "Hits for 120% and shields for 30%");
    EXPECT_EQ(jab->CoolDown, 2);
    ASSERT_EQ(jab->StatusEffects.size(), 2);

    const StatusEffect& hit = jab->StatusEffects[0];
    EXPECT_EQ(hit.Description, "120% damage");
    EXPECT_EQ(hit.TargetsAmount, 2);
    EXPECT_EQ(hit.EffectFXSpawn, EffectFXSpawn::None);

    const StatusEffect& guard = jab->StatusEffects[1];
    EXPECT_EQ(guard.Description, "30% defence");
    EXPECT_EQ(guard.EffectType, EffectType::DefenceBuff);
    EXPECT_EQ(guard.TargetType, TargetType::Self);
    EXPECT_EQ(guard.Target2Type, TargetType::SelfTeam);
    EXPECT_EQ(guard.TargetsAmount, -1);
    EXPECT_EQ(guard.Duration, 3);
    EXPECT_EQ(guard.EffectFXSpawn, EffectFXSpawn::Floor);
}

TEST_F(SkillsServiceTest, ALoneSecondEffectFillsTheFirstPlaceholderWithATruncatedPercent) {
    LogIn();
    const auto storm = Skills->GetSkill(SkillId("Storm"));
    EXPECT_TRUE(std::dynamic_pointer_cast<const SpecialSkill>(storm));
    // The skill has no first effect, so its second one takes the first place in the text. The
    // fraction of the percentage is cut, not rounded up, and the unfilled y stays as written.
    EXPECT_EQ(storm->Description, "104% and y%");
}

TEST_F(SkillsServiceTest, AComboIsTwoHalvesWithAnEffectEach) {
    LogIn();
    EXPECT_FALSE(Skills->GetSkill(SkillId("Duet")));
    EXPECT_FALSE(Skills->GetComboSkills(SkillId("Jab")));

    const ComboHalves halves = Skills->GetComboSkills(SkillId("Duet")).value();
    std::vector<std::string> summaries;
    for (const auto& half : halves) {
        // Stops the test before index 0 is read below, should a half come without an effect.
        ASSERT_EQ(half->StatusEffects.size(), 1);
        summaries.push_back(fmt::format("{} of {} by {} at {}: {}, {}", half->SkillId, half->BaseSkillId, half->Caster,
                                        half->Targets ? NamesOf(*half->Targets) : "anyone", half->StatusEffects[0].Name,
                                        half->Description));
    }
    // The halves share one text that quotes both effects, though each holds just one of them. The
    // second has no target list, which is written here as "anyone".
    EXPECT_THAT(summaries, testing::ElementsAre("Duet0 of Duet by MainHeroine at Ash: Guard, 50% then -25%",
                                                "Duet1 of Duet by Ash at anyone: Hit, 50% then -25%"));
}

TEST_F(SkillsServiceTest, BuildUpBarsGoByRarityBeforeCharacter) {
    LogIn();
    EXPECT_EQ(Skills->GetComboBuildUpConfig(Heroine).value().Generation, 25);
    // A bar that requires 0 is still a configured bar, unlike the absent one of Ash. Asking by
    // character does not fall back to the rarity: Ash is Common, and Common has a bar of 80.
    EXPECT_EQ(Skills->GetSpecialBuildUpConfig(Heroine).value().Required, 0);
    EXPECT_EQ(Skills->GetSpecialBuildUpConfig(RarityType::COMMON).value().Required, 80);
    EXPECT_FALSE(Skills->GetSpecialBuildUpConfig(Ash));
}

TEST_F(SkillsServiceTest, ABadCellIsExplained) {
    // Each fault is a JSON Patch step that spoils one cell. "add" on a key that exists replaces
    // its value, while "remove" needs the key to be there. For _Target2 the message names the
    // column instead of the value, and a removed spawn cell reads as empty text.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"op": "add", "path": "/SkillsEffects/0/_SkillEffectType", "value": "damage"})",
         "No implementation found for effect type damage"},
        {R"({"op": "add", "path": "/SkillsEffects/0/_Target2", "value": "All"})",
         "No implementation found for target type _Target2"},
        {R"({"op": "remove", "path": "/SkillsEffects/1/_Effect_FX_Spawn"})",
         "No implementation found for spawn type ''"},
        {R"({"op": "remove", "path": "/Skills/2/_ComboCaster2"})", "A combo skill requires both casters to be set!"},
        {R"({"op": "add", "path": "/Skills/0/_SkillType", "value": "Passive"})", "\"Passive\" is not supported"},
        {R"({"op": "add", "path": "/Skills/0/_SkillEffect2ID", "value": "Hex"})",
         "\"Hex\" is not in \"SkillsEffects\""},
        {R"({"op": "add", "path": "/Skills/1/_SkillID", "value": "Jab"})", "already been added. Key: Jab"},
    };
    for (const auto& [change, message] : faults) {
        // patch returns a changed copy, so the faults do not add up. The service is new each time
        // as well, because skills left from an earlier round could clash by id with the ones being
        // loaded.
        const Json config = Config.patch(Json::array({ParseJson(change)}));
        SkillsService skills(Bus);
        CharactersSkillsAndEffectsConfigParser parser({config, "Skills"}, {config, "SkillsEffects"},
                                                      {config, "ComboSpecialSkills"}, skills);
        EXPECT_THAT(FailureOf([&] { parser.LoadSkillsData(); }), testing::HasSubstr(message));
    }
}

} // namespace

} // namespace Duskmere::Testing
