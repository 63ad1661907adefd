#pragma once

#include "foundation/game/config/BaseConfigParser.h"
#include "story/missions/catalogue/MissionsData.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

class IRestrictionFactory;
class ISimActionService;

/// Builds a story from rows of one mission each, and registers the missions' actions. The first row to name a volume, a
/// chapter or a mission defines it.
class BaseStoriesConfigParser : public BaseConfigParser {
public:
    BaseStoriesConfigParser(ConfigSection config, StoryType storyType, Handle<IMissionsDataService> missionsDataService,
                            ISimActionService& simActionService, IRestrictionFactory& restrictionFactory);
    virtual ~BaseStoriesConfigParser() = default;

    std::unique_ptr<MissionsData> LoadMissions();

protected:
    static constexpr char MISSION_PREFIX[] = "_M";
    static constexpr int NUMBER_OF_MISSION_REWARDS = 3;

    virtual std::string MissionKey() const = 0;
    /// The column that names the action whose own columns begin with `actionPrefix`.
    virtual std::string ActionNameKey(const std::string& actionPrefix) const = 0;
    virtual std::unique_ptr<MissionsData> CreateMissionsData() const = 0;
    virtual StoryVolumeId GetVolumeId(const ConfigRow& row) const = 0;
    virtual std::shared_ptr<StoryVolumeData> CreateVolumeData(const StoryVolumeId& volumeId,
                                                              const ConfigRow& row) const = 0;
    /// `mission` is null for a row that only carries rewards.
    virtual void ProcessRewards(StoryVolumeData& volume, ChapterData& chapter, MissionData* mission,
                                const ConfigRow& row) const = 0;

    static void AddRewards(const ConfigRow& row, std::vector<RewardData>& rewards);
    static void AddMissionRewards(const ConfigRow& row, MissionData* mission);

    StoryType _storyType;
    Handle<IMissionsDataService> _missionsDataService;

private:
    using Actions = std::vector<std::shared_ptr<SimActionData>>;

    void ParseRow(const ConfigRow& row, StoryData& story);
    StoryVolumeData& FindOrAddVolume(const ConfigRow& row, StoryData& story) const;
    ChapterData& FindOrAddChapter(const ConfigRow& row, StoryVolumeData& volume) const;
    std::shared_ptr<MissionData> CreateMission(const ConfigRow& row, const MissionId& missionId,
                                               const ChapterId& chapterId, const StoryVolumeId& volumeId);
    Actions CreateUniqueActions(const ConfigRow& row);
    void AddActionRules(const ConfigRow& row, const std::string& prefix, SimActionData& action);
    SimActionData::SimActionOrigin ActionOrigin() const;

    ISimActionService& _simActionService;
    IRestrictionFactory& _restrictionFactory;
};

/// Reads the main story: a volume is a book, and a row's rewards may be meant for its chapter or its book.
class CampaignStoriesConfigParser final : public BaseStoriesConfigParser {
public:
    using BaseStoriesConfigParser::BaseStoriesConfigParser;

private:
    std::string MissionKey() const override { return "_MName"; }
    std::string ActionNameKey(const std::string&) const override { return MissionKey(); }
    std::unique_ptr<MissionsData> CreateMissionsData() const override;
    StoryVolumeId GetVolumeId(const ConfigRow& row) const override;
    std::shared_ptr<StoryVolumeData> CreateVolumeData(const StoryVolumeId& volumeId,
                                                      const ConfigRow& row) const override;
    void ProcessRewards(StoryVolumeData& volume, ChapterData& chapter, MissionData* mission,
                        const ConfigRow& row) const override;
};

/// Reads the contacts' stories: a volume is a character, and each action has a name of its own.
class ContactStoriesConfigParser final : public BaseStoriesConfigParser {
public:
    using BaseStoriesConfigParser::BaseStoriesConfigParser;

private:
    std::string MissionKey() const override { return "_MissionName"; }
    std::string ActionNameKey(const std::string& actionPrefix) const override { return actionPrefix + "Name"; }
    std::unique_ptr<MissionsData> CreateMissionsData() const override;
    StoryVolumeId GetVolumeId(const ConfigRow& row) const override;
    std::shared_ptr<StoryVolumeData> CreateVolumeData(const StoryVolumeId& volumeId,
                                                      const ConfigRow& row) const override;
    void ProcessRewards(StoryVolumeData& volume, ChapterData& chapter, MissionData* mission,
                        const ConfigRow& row) const override;
};

} // namespace Duskmere
