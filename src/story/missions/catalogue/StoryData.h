#pragma once

#include "platform/core/Handle.h"
#include "platform/core/OrderedMap.h"
#include "story/missions/catalogue/MissionData.h"

namespace Duskmere {

// At each level, lists come in the order of the configuration's rows unless they say otherwise. Adding an id twice
// throws `ArgumentError`, and getting an absent one `KeyNotFoundError`.

/// A numbered group of missions.
class ChapterData final : public Object {
public:
    ChapterData(Duskmere::ChapterId chapterId, int number, std::string name);

    Duskmere::ChapterId ChapterId;
    int Number;
    std::string Name;
    std::vector<RewardData> Rewards;

    bool HasMission(const MissionId& id) const { return _missions.Contains(id); }
    void AddMission(const MissionId& id, std::shared_ptr<MissionData> mission);
    Handle<const MissionData> GetMission(const MissionId& id) const;
    std::vector<Handle<const MissionData>> GetMissions() const;
    std::vector<MissionId> GetMissionIds() const;

private:
    OrderedMap<MissionId, std::shared_ptr<MissionData>> _missions;
};

/// A book of the main story, or the whole story of one contact.
class StoryVolumeData final : public Object {
public:
    StoryVolumeData(int number, Duskmere::StoryVolumeId storyVolumeId, std::string name);

    int Number;
    Duskmere::StoryVolumeId StoryVolumeId;
    std::string Name;
    std::vector<RewardData> Rewards;

    bool HasChapter(const ChapterId& id) const { return _chapters.Contains(id); }
    void AddChapter(const ChapterId& id, std::shared_ptr<ChapterData> chapter);
    Handle<ChapterData> GetChapter(const ChapterId& id);
    Handle<const ChapterData> GetChapter(const ChapterId& id) const;
    std::vector<Handle<const ChapterData>> GetChapters() const;
    std::vector<ChapterId> GetChapterIds() const;
    int GetNumberOfChapters() const { return static_cast<int>(_chapters.size()); }
    std::vector<Handle<const ChapterData>> GetChaptersOrderedByNumber() const;

private:
    OrderedMap<ChapterId, std::shared_ptr<ChapterData>> _chapters;
};

/// The catalogue of one story type.
class StoryData final : public Object {
public:
    void AddVolume(const StoryVolumeId& id, std::shared_ptr<StoryVolumeData> volume);
    bool HasVolumeData(const StoryVolumeId& id) const { return _volumes.Contains(id); }
    Handle<StoryVolumeData> GetVolumeData(const StoryVolumeId& id);
    Handle<const StoryVolumeData> GetVolumeData(const StoryVolumeId& id) const;
    std::vector<Handle<const StoryVolumeData>> GetVolumes() const;
    std::vector<StoryVolumeId> GetVolumeIds() const;
    /// Equal numbers keep their order.
    std::vector<Handle<const StoryVolumeData>> GetVolumesOrderedByNumber() const;

    /// The missions of every chapter of every volume.
    std::vector<Handle<const MissionData>> GetMissions() const;

private:
    OrderedMap<StoryVolumeId, std::shared_ptr<StoryVolumeData>> _volumes;
};

} // namespace Duskmere
