/*
 * Declares the store behind the story rules: sets of completed ids, a progress record for each
 * mission under way, and the latest completed action. The setters only change these fields, which
 * reach the saved state through `Serialize` and come back through the login event. A mission moves
 * from `_missionsProgressions` to `_completedMissions` when it is marked as completed.
 */
#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "foundation/game/saving/IUserDataSerializationService.h"
#include "foundation/game/saving/OrderedSet.h"
#include "platform/container/Roles.h"
#include "story/missions/progress/IMissionsUserDataService.h"

namespace Duskmere {

/// Keeps the story progress, which is one entry of the saved state.
class MissionsUserDataService final : public Object,
                                      public IMissionsUserDataService,
                                      public IUserDataSerializer,
                                      public IDisposable,
                                      IEventListener<LoginDataEvent> {
public:
    // `OnEvent` looks up the saved entry by this key, so progress saved under another key would
    // not be found.
    static constexpr char SaveKey[] = "MissionsUserDataService";

    MissionsUserDataService(Handle<IUserDataSerializationService> serialization, Handle<IEventBus> eventBus);

    SimActionId LatestCompletedAction() const override { return _latestCompletedAction; }
    // Changes memory only; the value is saved with the next serialization.
    void SetLatestCompletedAction(SimActionId actionId) override { _latestCompletedAction = std::move(actionId); }

    bool IsVolumeCompleted(const StringId& volumeId) const override { return _completedVolumes.Contains(volumeId); }
    bool IsChapterCompleted(const ChapterId& chapterId) const override {
        return _completedChapters.Contains(chapterId);
    }
    bool IsMissionCompleted(const MissionId& missionId) const override {
        return _completedMissions.Contains(missionId);
    }
    void MarkVolumeAsCompleted(const StringId& volumeId) override { _completedVolumes.Add(volumeId); }
    void MarkChapterAsCompleted(const ChapterId& chapterId) override { _completedChapters.Add(chapterId); }
    void MarkMissionAsCompleted(const MissionId& missionId) override;

    MissionProgression GetMissionProgression(const MissionId& missionId) const override;
    bool HasMissionProgression(const MissionId& missionId) const override;
    void MarkMissionsActionAsCompleted(const MissionId& missionId, const SimActionId& actionId) override;
    void InitializeMissionProgress(const MissionId& missionId, const std::vector<SimActionId>& actionIds) override;
    // Replaces the record of a started mission with one over the given actions, and does nothing
    // for a mission without a record.
    void FitMissionProgress(const MissionId& missionId, const std::vector<SimActionId>& actionIds) override;

    Json Serialize() const override;
    // Ends the registration as a serializer. The login subscription is given up in `OnEvent`.
    void Dispose() override { _saving.Reset(); }

private:
    Task<> OnEvent(LoginDataEvent event) override;
    void Deserialize(const Json& saved);

    /// Plain ids: a volume is saved with its story type, but read back without.
    OrderedSet<StringId> _completedVolumes;
    OrderedSet<ChapterId> _completedChapters;
    OrderedSet<MissionId> _completedMissions;
    // A placeholder until a saved state is read or an action is completed.
    SimActionId _latestCompletedAction{"", StoryType::MAIN};
    // A mission has an entry from `InitializeMissionProgress` until `MarkMissionAsCompleted`, so a
    // missing entry can mean either not started or completed.
    OrderedMap<MissionId, MissionProgression> _missionsProgressions;
    // Both subscriptions are declared after the data. Members are initialised in this order, so
    // the sets and the map exist before the constructor hands out `this`, and the subscriptions
    // are destroyed before them.
    Subscription _saving;
    Subscription _login;
};

} // namespace Duskmere
