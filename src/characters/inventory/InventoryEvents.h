#pragma once

#include "foundation/framework/resources/ResourceSets.h"
#include "foundation/game/EventBase.h"
#include "foundation/game/ids/ItemIds.h"

namespace Duskmere {

/// The player has gained resources, or a character's shards.
struct ItemEarnedEvent : EventBase {
    ResourceReward Item;
    /// The feature that paid.
    std::optional<std::string> Source;
    /// The action, mission, chapter or book that paid.
    std::optional<StringId> SourceId;
    std::optional<Duskmere::RewardType> RewardType;
};

/// The player has paid.
struct ItemSpentEvent : EventBase {
    ResourceCost Cost;
    /// The feature that charged.
    std::optional<std::string> Source;
    /// What was bought or unlocked.
    std::optional<StringId> SourceId;
    std::optional<Duskmere::RewardType> RewardType;
};

} // namespace Duskmere
