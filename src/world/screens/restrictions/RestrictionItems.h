/*
 * Declares bindable objects for a shortage of a stat, a level-up item or character shards. The
 * amounts come in through the constructors, already counted. The stat and item objects expose them
 * as numbers, while the shards object exposes a single nested bindable that carries them as text.
 */
#pragma once

#include "characters/icons/CharacterShardBindable.h"
#include "characters/levelup/views/LevelUpItemBindables.h"

namespace Duskmere {

// What the player is short of, as the popup of possible actions shows it.

class StatRestrictionBindableObject final : public BindableObject {
public:
    // The parameter type is qualified because the StatType property below hides the type's name
    // inside this class.
    StatRestrictionBindableObject(Duskmere::StatType statType, int currentAmount, int neededAmount,
                                  bool showProgressBar);

    Property<Duskmere::StatType> StatType{this, "StatType"};
    Property<int> CurrentAmount{this, "CurrentAmount"};
    Property<int> NeededAmount{this, "NeededAmount"};
    /// Above 1 when the player has more than is needed.
    Property<float> ProgressAmount{this, "ProgressAmount"};
    Property<bool> ShowProgressBar{this, "ShowProgressBar"};

    static void Describe(TypeBuilder<StatRestrictionBindableObject>& type);
};

// The icon, name and description are found through the service by itemId, while the amounts and
// the two press flags are stored as the caller gives them.
class LevelUpItemRestrictionBindableObject final : public BindableObject {
public:
    LevelUpItemRestrictionBindableObject(const LevelUpItemId& itemId,
                                         const Handle<ILevelUpItemsService>& levelUpItemsService, int currentAmount,
                                         int neededAmount, bool allowLongPress, bool allowPress);

    Property<std::shared_ptr<CharacterLevelUpItemIconBindable>> LevelUpItemIcon{this, "LevelUpItemIcon"};
    Property<std::string> ItemName{this, "ItemName"};
    Property<std::string> ItemDescription{this, "ItemDescription"};
    Property<int> CurrentAmount{this, "CurrentAmount"};
    Property<int> NeededAmount{this, "NeededAmount"};
    Property<bool> AllowLongPress{this, "AllowLongPress"};
    Property<bool> AllowPress{this, "AllowPress"};

    static void Describe(TypeBuilder<LevelUpItemRestrictionBindableObject>& type);
};

// Has no amount properties of its own; both numbers are folded into Shard at construction.
class ShardsRestrictionBindableObject final : public BindableObject {
public:
    ShardsRestrictionBindableObject(const CharacterBaseConfiguration& character, int currentAmount, int neededAmount);

    Property<std::shared_ptr<CharacterShardBindable>> Shard{this, "Shard"};

    static void Describe(TypeBuilder<ShardsRestrictionBindableObject>& type);
};

} // namespace Duskmere
