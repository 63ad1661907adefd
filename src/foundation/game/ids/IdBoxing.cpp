/*
 * Wraps an id held as a plain `StringId` in a reflection `Value` of the id's own class, by testing
 * it against a fixed list of classes.
 */
#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/ItemIds.h"
#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {
namespace {

template <class Id>
Value BoxAs(const StringId& id) {
    return Value::OfShared(TypeOf<Id>(), std::make_shared<Id>(id.As<Id>()));
}

template <class... Ids>
Value BoxAsFirstMatch(const StringId& id) {
    // The fold stops at the first class that matches: for an `EnemyCharacterId` the first test
    // succeeds, and its base `CharacterId` is not tried. With no match the value stays as it was
    // constructed.
    Value boxed;
    ((id.Is<Ids>() && (boxed = BoxAs<Ids>(id))) || ...);
    return boxed;
}

} // namespace

void StringId::Describe(TypeBuilder<StringId>& type) {
    type.Properties<&StringId::Name, &StringId::Hash>();
}

Value BoxId(const StringId& id) {
    // An id without a name becomes a null value, not a box around a nameless id.
    if (!id.HasName()) {
        return nullptr;
    }
    // Every id class is listed here, each before its base.
    return BoxAsFirstMatch<EnemyCharacterId, CharacterId, RarityType, StatType, StatCategory, RelationshipType,
                           BondXpSourceAction, BondXpCriteria, SkillId, StatusEffectId, TagId, TagCategory,
                           LevelUpItemId, ClothesId, ResourceId, ClothesCategory, ClothesSubCategoryId, RewardType,
                           StoryType, StoryVolumeId, ChapterId, MissionId, SimActionId, CharacterTransitionType,
                           TimeOfDay, DayOfTheWeek, LocationId, EnvironmentId, PlanetId, SimActionType,
                           GrindingActionMechanic, ActionShopItemId, ActionMatchingGroupId, BattleId, StringId>(id);
}

} // namespace Duskmere
