#pragma once

#include "foundation/game/EventBase.h"
#include "story/missions/catalogue/MissionData.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

// One finished action can cause all of the first five, synchronously and in this order.

struct UniqueActionCompletedEvent : EventBase {
    Duskmere::MissionId MissionId;
    SimActionId ActionId;
};

/// An action that was hidden until the one just completed was.
struct UniqueActionUnlockedEvent : EventBase {
    /// Absent for a repeatable activity.
    std::optional<Duskmere::MissionId> MissionId;
    SimActionId ActionId;
};

struct MissionDoneEvent : EventBase {
    Handle<const Duskmere::MissionData> MissionData;
    /// The action that finished it.
    Handle<const Duskmere::SimActionData> SimActionData;
};

struct ChapterCompletedEvent : EventBase {
    Duskmere::ChapterId ChapterId;
};

struct VolumeCompletedEvent : EventBase {
    Duskmere::StoryVolumeId StoryVolumeId;
};

struct SeenMissionsUpdatedEvent : EventBase {};

} // namespace Duskmere
