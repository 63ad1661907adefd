/*
 * Holds the story progress in memory and converts it to and from one JSON array. The constructor
 * registers the service as a serializer and subscribes it to the login event, whose handler fills
 * the fields from the saved entry. After that the marking methods change memory only, and
 * `Serialize` hands the current state over when a save is made.
 */
#include "story/missions/progress/MissionsUserDataService.h"

#include "foundation/game/saving/JsonUtils.h"

namespace Duskmere {
namespace {

using ProgressionsConverter = DictionaryConverter<MissionId, MissionProgression>;

} // namespace

MissionsUserDataService::MissionsUserDataService(Handle<IUserDataSerializationService> serialization,
                                                 Handle<IEventBus> eventBus)
    : _saving(serialization->RegisterUserDataSerializer(this)), _login(eventBus->Subscribe<LoginDataEvent>(this)) {}

// Drops the progress record, so from here on the set of completed missions alone answers for this
// mission. Whoever still needs the record must copy it beforehand.
void MissionsUserDataService::MarkMissionAsCompleted(const MissionId& missionId) {
    _completedMissions.Add(missionId);
    _missionsProgressions.Remove(missionId);
}

// Expects a record to exist, which `HasMissionProgression` tells. The result is a copy, so later
// marks don't show in it.
MissionProgression MissionsUserDataService::GetMissionProgression(const MissionId& missionId) const {
    return _missionsProgressions.At(missionId);
}

bool MissionsUserDataService::HasMissionProgression(const MissionId& missionId) const {
    return _missionsProgressions.Contains(missionId);
}

void MissionsUserDataService::MarkMissionsActionAsCompleted(const MissionId& missionId, const SimActionId& actionId) {
    _missionsProgressions.At(missionId).MarkAsCompleted(actionId);
}

void MissionsUserDataService::InitializeMissionProgress(const MissionId& missionId,
                                                        const std::vector<SimActionId>& actionIds) {
    _missionsProgressions.Add(missionId, MissionProgression::FromUniqueActionIds(actionIds));
}

void MissionsUserDataService::FitMissionProgress(const MissionId& missionId,
                                                 const std::vector<SimActionId>& actionIds) {
    // A mission that was not started has no record and gets none here, so `HasMissionProgression`
    // stays false for it.
    if (MissionProgression* progression = _missionsProgressions.Find(missionId)) {
        *progression = progression->FittedTo(actionIds);
    }
}

Json MissionsUserDataService::Serialize() const {
    // The position of each value is its only label: `Deserialize` reads them back by the indices 0
    // to 4, so the order of both must change together.
    return ToJsonArray(_completedVolumes, _completedChapters, _completedMissions,
                       ProgressionsConverter::WriteJson(_missionsProgressions), _latestCompletedAction);
}

Task<> MissionsUserDataService::OnEvent(LoginDataEvent event) {
    // Gives up the subscription at the first login event, so a later one can't replace progress
    // made since.
    _login.Reset();
    event.ReadSavedState(SaveKey, [this](const Json& saved) {
        // With nothing saved, the fields keep their initial values.
        if (!saved.is_null()) {
            Deserialize(saved);
        }
    });
    return {};
}

void MissionsUserDataService::Deserialize(const Json& saved) {
    _completedVolumes = JsonUtils::DeserializeObject<OrderedSet<StringId>>(ElementOf(saved, 0));
    _completedChapters = JsonUtils::DeserializeObject<OrderedSet<ChapterId>>(ElementOf(saved, 1));
    _completedMissions = JsonUtils::DeserializeObject<OrderedSet<MissionId>>(ElementOf(saved, 2));
    _missionsProgressions = ProgressionsConverter::ReadJson(ElementOf(saved, 3));
    _latestCompletedAction = FromJson<SimActionId>(ElementOf(saved, 4));
}

} // namespace Duskmere
