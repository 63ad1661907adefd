/*
 * Checks the configured characters, enemies and clothes through the services that read them, so
 * that a bad row fails here with its id. The fixture logs in first; its helpers then list ids
 * straight from the config sections and look up what the services make of them. Some tests only
 * read, while others unlock, level up or undress characters to see the content at work.
 */
#include "characters/catalogue/ICharactersService.h"
#include "characters/clothes/IClothesService.h"
#include "characters/levelup/ILevelUpItemsService.h"
#include "characters/skills/ISkillsService.h"
#include "characters/stats/IStatsDescriptionService.h"
#include "characters/stats/StatsHelper.h"
#include "characters/tags/ITagsService.h"
#include "platform/core/Text.h"
#include "support/features/CharacterServices.h"
#include "support/foundation/FoundationTest.h"

namespace Duskmere::Testing {
namespace {

using CharacterConstants::MAIN_CHARACTER_ID;

/// Holds the game's own content to the rules that the code takes for granted.
class CharacterContentTest : public FoundationTest {
protected:
    CharacterContentTest() {
        BindCharacterServices(Services());
        Services().Build();
        LogIn();
    }

    // The handle from Resolve is gone when this returns, so the reference is good only as long as
    // the container keeps the service.
    template <class Service>
    Service& The() {
        return *Services().Resolve<Service>();
    }

    // Keeps the order of the rows, and keeps duplicates too.
    template <class Id>
    std::vector<Id> Column(const std::string& section, std::string_view key) const {
        std::vector<Id> ids;
        for (const ConfigRow& row : ConfigSection(Config, section)) {
            ids.push_back(row.Get<Id>(key));
        }
        return ids;
    }

    std::vector<CharacterBaseConfiguration> Fighters() {
        std::vector<CharacterBaseConfiguration> fighters;
        // Characters and enemies go through the same lookup, so the tests on fighters hold both to
        // the same rules.
        for (const auto& ids :
             {Column<CharacterId>("Characters", "_CharacterID"), Column<CharacterId>("Enemies", "_EnemyID")}) {
            for (const CharacterId& id : ids) {
                fighters.push_back(The<ICharactersService>().GetConfiguration(id));
            }
        }
        return fighters;
    }
};

TEST_F(CharacterContentTest, EveryFighterHasDescribedStatsThatScaleAndKnownTags) {
    for (const CharacterBaseConfiguration& fighter : Fighters()) {
        SCOPED_TRACE(fighter.Id);
        // Further stats are allowed, but no combat stat may be missing.
        EXPECT_THAT(fighter.BaseStats.Keys(),
                    testing::IsSupersetOf(StatsHelper::GetStatTypesFromCategory(StatCategory::COMBAT)));
        for (const StatType& stat : fighter.BaseStats.Keys()) {
            EXPECT_GT(The<ICharactersService>().GetScaledStatValue(fighter.Id, 1, stat), 0) << stat;
            EXPECT_NE(The<IStatsDescriptionService>().GetStatDescription(stat), "");
        }
        // An empty list is a subset of anything, so the next check alone would let a fighter
        // without tags through.
        EXPECT_FALSE(fighter.Tags.empty());
        EXPECT_THAT(fighter.Tags, testing::IsSubsetOf(The<ITagsService>().GetTagsForCategory(TagCategory::CHARACTERS)));
    }
}

TEST_F(CharacterContentTest, EveryFighterCanAlwaysActAndHasTheBarThatItsSkillsNeed) {
    const auto& skills = The<ISkillsService>();
    for (const CharacterBaseConfiguration& fighter : Fighters()) {
        SCOPED_TRACE(fighter.Id);
        // One skill that is neither special nor a combo, with a cooldown of 1 or less, is enough;
        // a cooldown of 2 does not count.
        bool canAlwaysAct = false;
        // Counts the skills that need a bar to be filled. A fighter with one special and one combo
        // reaches 2 and fails.
        int bars = 0;
        for (const SkillId& id : fighter.Skills) {
            const auto skill = skills.GetSkill(id);
            // A combo has no skill of its own under its id. An id that is no combo either fails at
            // value().
            if (!skill) {
                ++bars;
                const ComboHalves halves = skills.GetComboSkills(id).value();
                // The build-up is looked up by the caster of each half, not by the fighter being
                // checked.
                for (const auto& half : halves) {
                    EXPECT_GT(skills.GetComboBuildUpConfig(half->Caster).value().Generation, 0);
                }
            } else if (skill->SkillType == SkillType::Special) {
                ++bars;
                const auto own = skills.GetSpecialBuildUpConfig(fighter.Id);
                // A build-up of the fighter's own wins over the one for its rarity; having neither
                // fails at value().
                EXPECT_GT((own ? own : skills.GetSpecialBuildUpConfig(fighter.Rarity)).value().Generation, 0);
            } else {
                canAlwaysAct |= skill->CoolDown <= 1;
            }
            if (skill) {
                // Refuses x, y or z left before a percent sign, negative percentages such as
                // "-5%", and a bare zero: " 0%" fails, while " 10%" passes because its zero
                // follows a digit.
                EXPECT_THAT(skill->Description, testing::Not(testing::ContainsRegex("[xyz]%|-[0-9]+%| 0%")));
            }
        }
        EXPECT_TRUE(canAlwaysAct);
        EXPECT_LE(bars, 1);
    }
}

TEST_F(CharacterContentTest, TheHeroineAndEveryContactCanBeRaisedWithKnownItems) {
    auto& characters = The<ICharactersService>();
    const auto& levels = The<ILevelUpItemsService>();
    std::vector<CharacterId> cast = characters.GetAllContactIds();
    cast.push_back(MAIN_CHARACTER_ID);
    for (const CharacterId& id : cast) {
        SCOPED_TRACE(id);
        // Must come before the loop below: a character not yet owned is expected to count as being
        // at the maximum, so the loop would end without raising it.
        if (!characters.IsCharacterOwned(id)) {
            EXPECT_TRUE(levels.IsCharacterAtMaxLevel(id)) << "A level must not be on sale before the unlocking";
            characters.UnlockCharacter(id);
        }
        EXPECT_GT(characters.GetShardsNeededToUnlock(id), 0);
        EXPECT_GT(characters.GetRequiredBondXpToLevelUpBondLevel(id), 0);
        // Walks up to the highest level, checking the cost of each step before taking it. It ends
        // only because the level-up service sees the levels gained through the characters service.
        for (; !levels.IsCharacterAtMaxLevel(id); characters.LevelUpCharacter(id)) {
            for (const auto& [resource, amount] : levels.GetLevelUpNeededResources(id)) {
                // Coins are no level-up item, so they have no rarity to look up.
                if (resource != "Coins") {
                    EXPECT_TRUE(RarityType::IsValidRarityType(levels.GetItemRarity(LevelUpItemId(resource))));
                }
            }
        }
        // Fails for a character whose content offers nothing above the first level, where the loop
        // has nothing to do.
        EXPECT_GT(characters.GetLevel(id), 1);
    }
}

TEST_F(CharacterContentTest, TheNewPlayerIsDressedAndLosesEachBonusWithItsPiece) {
    auto& characters = The<ICharactersService>();
    auto& clothes = The<IClothesService>();
    EXPECT_THAT(clothes.GetMissingClothes(MAIN_CHARACTER_ID), testing::IsEmpty());

    for (const ClothesId& id : clothes.GetEquippedClothes(MAIN_CHARACTER_ID)) {
        EXPECT_TRUE(clothes.GetAmountOfClothesOwned(id) > 0) << id;
        clothes.UnequipClothesFromCharacter(id, MAIN_CHARACTER_ID);
    }
    // With the equipped pieces off, each stat must be back at its configured amount; a bonus left
    // behind would show as a difference.
    for (const auto& [stat, amount] : characters.GetConfiguration(MAIN_CHARACTER_ID).BaseStats) {
        EXPECT_EQ(characters.GetStatValue(MAIN_CHARACTER_ID, stat), amount) << stat;
    }
}

TEST_F(CharacterContentTest, ClothesRaiseStatsThatTheWearerHasAndCarryKnownTags) {
    for (const ClothesId& id : Column<ClothesId>("Clothes", "_ClothesID")) {
        const ClothesData& piece = The<IClothesService>().GetClothesData(id);
        const auto& stats = The<ICharactersService>().GetConfiguration(piece.Wearer).BaseStats;
        // A piece without a buff passes. Otherwise the buffed stat must be among the wearer's base
        // stats.
        EXPECT_TRUE(!piece.StatBuff || stats.Contains(*piece.StatBuff)) << id;
        EXPECT_THAT(ClothesCategory::ALL_CATEGORIES, testing::Contains(piece.Category));
        EXPECT_THAT(piece.Tags, testing::IsSubsetOf(The<ITagsService>().GetTagsForCategory(TagCategory::CLOTHES)));
    }
}

TEST_F(CharacterContentTest, ClothesRulesHoldBothWays) {
    // Each entry names a section, the column with the kind, and the column with the
    // comma-separated kinds it excludes.
    const std::array<const char*, 3> sections[] = {
        {"ClothesCategoriesRules", "_ClothesCategory", "_CantCombineCategoriesAll"},
        {"ClothesSubcategoriesRules", "_ClothesSubcategory", "_CantCombineSubcategoriesAll"},
    };
    for (const auto& [section, kindKey, listKey] : sections) {
        // Each rule is stored as read and turned round. If A's row lists B, rules gets (A, B) and
        // reversed gets (B, A), so the sets match only when B's row lists A as well. Being made
        // afresh for each section, they never mix categories with subcategories.
        std::set<std::pair<std::string, std::string>> rules, reversed;
        for (const ConfigRow& row : ConfigSection(Config, section)) {
            for (const std::string& excluded : Split(row.Get<std::string>(listKey), ',')) {
                rules.emplace(row.Get<std::string>(kindKey), excluded);
                reversed.emplace(excluded, row.Get<std::string>(kindKey));
            }
        }
        EXPECT_EQ(rules, reversed);
    }
}

} // namespace

} // namespace Duskmere::Testing
