#pragma once

#include "platform/json/CellRules.h"

/// The rules of the game's own configuration that more than one section follows: levels and energy within what the
/// configuration defines, rewards and restrictions whose type says what they name, and the order in which the login
/// reads the stories.
namespace Duskmere::ConfigRules {

using Platform::Json;
using Platform::CellRules::Rule;
using Platform::CellRules::Section;

// Kinds of id, as the faults name them.
inline constexpr char ACTION[] = "action";
inline constexpr char AREA[] = "area of the map";
inline constexpr char BATTLE[] = "battle";
inline constexpr char CHARACTER[] = "character";
inline constexpr char CHARACTER_TAG[] = "character tag";
inline constexpr char CLOTHES[] = "clothes";
inline constexpr char CLOTHES_CATEGORY[] = "clothes category";
inline constexpr char CLOTHES_SUBCATEGORY[] = "clothes subcategory";
inline constexpr char CLOTHES_TAG[] = "clothes tag";
inline constexpr char CURRENCY[] = "currency";
inline constexpr char DAY[] = "day";
inline constexpr char EFFECT[] = "skill effect";
inline constexpr char ENEMY[] = "enemy";
inline constexpr char FIGHTER[] = "character or enemy";
inline constexpr char LEVEL_UP_ITEM[] = "level-up item";
inline constexpr char LOCATION_TAG[] = "location tag";
inline constexpr char MAIN_CHARACTER_RARITY[] = "main character's rarity";
/// The rarity that the heroine's own level-up costs are written under.
inline constexpr char MAIN_CHARACTER_RARITY_NAME[] = "MC";
inline constexpr char MAIN_ACTION[] = "main story action";
inline constexpr char MATCHING_GROUP[] = "matching group";
inline constexpr char MISSION[] = "mission";
inline constexpr char PLACE[] = "place";
inline constexpr char RARITY[] = "rarity";
inline constexpr char SHOP_ITEM[] = "shop item";
inline constexpr char SKILL[] = "skill";
inline constexpr char STAT[] = "stat";

inline constexpr int MaxEnemies = 4;

/// The days of the week as the configuration writes them.
inline const std::vector<std::string> DAYS_OF_THE_WEEK{"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};

/// The top level is one past the last row of "CharactersLevelUp", which pays for the step to it.
int TopLevel(const Json& config);

/// The level a character stops at: the first that the rows of its rarity in "CharactersLevelUp" do not pay the step
/// from, nor, for the heroine, her own rows. None when the character has no row; other rules name that.
std::optional<int> TopLevelOf(const Json& config, const Json& character);

/// A level that the character in `characterColumn` can reach.
Rule Level(std::string characterColumn);

/// A row of "CharactersLevelUp" pays one step; a step missing below it would stop every character of the rarity there.
Rule LevelAfterTheOneBelow();

/// Enemies may outgrow the heroine's top level, but at twice that no team could win.
Rule EnemyLevel();

/// The cap of "Energy", or none when it does not read or is refused itself; the cap's own fault names it then, rather
/// than everything that the cap bounds.
std::optional<int> EnergyCap(const Json& config);

/// An energy cost above the cap could never be paid.
Rule EnergyCost();

/// Whatever the inventory counts.
Rule Resource();

/// "Any", or days of the week joined by commas.
Rule Days();

/// An unlock may name only an action that the login has read by then: one of an earlier row or section, or of the same
/// row in a story. An activity that names itself could never be played. Blank pieces, as between two commas, are
/// skipped by the login and so are no fault.
Rule UnlockedBy();

/// A battle of "Battles", or an empty text, which the login reads as no battle.
Rule BattleOrNone();

/// The first row of `section` whose `column` holds `value`, or none.
const Json* RowWith(const Json& config, std::string_view section, std::string_view column, const Json& value);

/// The top bond level of a character: one past the last step of its rarity's "_BondXp". None when its rarity or bond
/// levels do not read; other rules name those.
std::optional<int> TopBondLevel(const Json& config, const Json& character);

/// A bond level that the character in `characterColumn` can reach: from 1 to one past the last step of its rarity's
/// "_BondXp". A restriction on a level past that would never hold.
Rule BondLevel(std::string characterColumn);

/// A rarity of "CharacterRarity" that "BondLevel" gives bond levels to; a character without them cannot be befriended.
Rule RarityWithBondLevels();

/// A subscription that "Subscriptions" puts no price on can never be bought, so its activity never played.
Rule SubscriptionOnSale();

/// The first row of a book, chapter or contact's story, which `columns` tell apart, gives its number and name.
Rule FirstRowNeeds(std::string what, std::vector<std::string> columns, std::vector<std::string> needed);

/// A mission's reward on a row that names no mission is lost, unless the row gives it to its chapter or book.
Rule RewardOfAMission();

/// A rule between two kinds of clothes is given once: twice in one list, or again in a later row of the same kind,
/// fails the login.
Rule EachPairOnce(std::string keyColumn);

/// A combo is cast by two characters, one for each half.
Rule CombosHaveCasters();

/// A tooltip may show one value, which a word in braces names.
Rule SpecialTooltip();

/// An activity with matching groups needs exactly one of them on every day of the week, or it cannot be played.
Rule OneGroupADay();

/// The parser reads a level for each enemy, "_Enemy1Level" for the first.
Rule EnemiesWithLevels();

/// The four columns of one reward, which stand together; what "_Name" names depends on "_Type".
void AddReward(Section& section, const std::string& reward, Rule alsoOfType = nullptr);

/// A restriction's three columns stand together; its type says what the value names and what the amount means.
void AddRestriction(Section& section, const std::string& prefix);

/// The columns prefix + "Tag1" and on, each an optional id of that kind.
void AddTags(Section& section, const std::string& prefix, int count, const char* kind);

} // namespace Duskmere::ConfigRules
