/*
 * Keeps a story as nested maps: volumes hold chapters, and chapters hold missions. Records are
 * shared pointers, so the parser can go on filling a volume or chapter after adding it. Lists are
 * built anew on each call and give read-only handles to those same records.
 */
#include "story/missions/catalogue/StoryData.h"

#include "platform/core/Sorting.h"

namespace Duskmere {
namespace {

template <class Id, class Record>
std::vector<Handle<const Record>> HandlesTo(const OrderedMap<Id, std::shared_ptr<Record>>& records) {
    // Iterating the map gives key and record pairs; this view drops the keys and keeps the map's
    // order.
    const auto values = std::views::values(records);
    return {values.begin(), values.end()};
}

// Sorts its own copy of the list, so the map keeps its order. The sort is stable: numbers 2, 1, 2
// become 1, 2, 2 with the first 2 still ahead of the other.
template <class Record>
std::vector<Handle<const Record>> OrderedByNumber(std::vector<Handle<const Record>> records) {
    StableSortBy(records, [](const Handle<const Record>& record) { return record->Number; });
    return records;
}

} // namespace

ChapterData::ChapterData(Duskmere::ChapterId chapterId, int number, std::string name)
    : ChapterId(std::move(chapterId)), Number(number), Name(std::move(name)) {}

void ChapterData::AddMission(const MissionId& id, std::shared_ptr<MissionData> mission) {
    _missions.Add(id, std::move(mission));
}

Handle<const MissionData> ChapterData::GetMission(const MissionId& id) const {
    return _missions.At(id);
}

std::vector<Handle<const MissionData>> ChapterData::GetMissions() const {
    return HandlesTo(_missions);
}

std::vector<MissionId> ChapterData::GetMissionIds() const {
    return _missions.Keys();
}

StoryVolumeData::StoryVolumeData(int number, Duskmere::StoryVolumeId storyVolumeId, std::string name)
    : Number(number), StoryVolumeId(std::move(storyVolumeId)), Name(std::move(name)) {}

void StoryVolumeData::AddChapter(const ChapterId& id, std::shared_ptr<ChapterData> chapter) {
    _chapters.Add(id, std::move(chapter));
}

// Gives a writable chapter, which the parser needs to add missions from later rows; through a
// const volume the overload below gives a read-only one.
Handle<ChapterData> StoryVolumeData::GetChapter(const ChapterId& id) {
    return _chapters.At(id);
}

Handle<const ChapterData> StoryVolumeData::GetChapter(const ChapterId& id) const {
    return _chapters.At(id);
}

std::vector<Handle<const ChapterData>> StoryVolumeData::GetChapters() const {
    return HandlesTo(_chapters);
}

std::vector<ChapterId> StoryVolumeData::GetChapterIds() const {
    return _chapters.Keys();
}

std::vector<Handle<const ChapterData>> StoryVolumeData::GetChaptersOrderedByNumber() const {
    return OrderedByNumber(GetChapters());
}

void StoryData::AddVolume(const StoryVolumeId& id, std::shared_ptr<StoryVolumeData> volume) {
    _volumes.Add(id, std::move(volume));
}

// Writable for the same reason: later rows may bring new chapters to a known volume.
Handle<StoryVolumeData> StoryData::GetVolumeData(const StoryVolumeId& id) {
    return _volumes.At(id);
}

Handle<const StoryVolumeData> StoryData::GetVolumeData(const StoryVolumeId& id) const {
    return _volumes.At(id);
}

std::vector<Handle<const StoryVolumeData>> StoryData::GetVolumes() const {
    return HandlesTo(_volumes);
}

std::vector<StoryVolumeId> StoryData::GetVolumeIds() const {
    return _volumes.Keys();
}

std::vector<Handle<const StoryVolumeData>> StoryData::GetVolumesOrderedByNumber() const {
    return OrderedByNumber(GetVolumes());
}

// Walks volume by volume and chapter by chapter, ignoring their numbers. The result can differ
// from plain row order: rows for a in volume 1, b in volume 2 and c in volume 1 give a, c, b.
std::vector<Handle<const MissionData>> StoryData::GetMissions() const {
    std::vector<Handle<const MissionData>> missions;
    for (const auto& volume : GetVolumes()) {
        for (const auto& chapter : volume->GetChapters()) {
            std::ranges::copy(chapter->GetMissions(), std::back_inserter(missions));
        }
    }
    return missions;
}

} // namespace Duskmere
