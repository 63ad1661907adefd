/*
 * Answers from a set in memory whether a mission was seen, and sends single and batch marks
 * through one method that also stores the set. `Initialize` must run before any mark: until then
 * the set is empty, and storing it would replace the earlier ids with just the new ones.
 */
#pragma once

#include "foundation/framework/storage/IPersistentStorage.h"
#include "foundation/game/saving/OrderedSet.h"
#include "story/missions/progress/ISeenMissionsService.h"

namespace Duskmere {

/// Keeps the seen missions in the device's storage, and writes them at every change.
class SeenMissionsService final : public Object, public ISeenMissionsService, public IInitializable {
public:
    static constexpr char SEEN_MISSIONS_KEY[] = "seen_missions";

    explicit SeenMissionsService(Handle<IPersistentStorage> persistentStorage)
        : _persistentStorage(std::move(persistentStorage)) {}

    void Initialize() override;

    bool IsMissionSeen(const MissionId& missionId) const override { return _seenMissions.Contains(missionId); }
    void MarkMissionAsSeen(const MissionId& missionId) override { MarkMissionsAsSeen({missionId}); }
    void MarkMissionsAsSeen(const std::vector<MissionId>& missionIds) override;

private:
    Handle<IPersistentStorage> _persistentStorage;
    OrderedSet<MissionId> _seenMissions;
};

} // namespace Duskmere
