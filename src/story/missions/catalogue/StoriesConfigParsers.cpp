/*
 * Turns configuration rows into a tree of volumes, chapters and missions. `LoadMissions` passes
 * over the rows once: each finds or creates its volume and chapter, may add a mission with its
 * actions, and then hands out its rewards. The base class drives this, while the derived parsers
 * choose the columns, the kind of volume and who receives the rewards. Actions go to the action
 * service during the pass, but missions reach the index only after the last row.
 */
#include "story/missions/catalogue/StoriesConfigParsers.h"

#include "characters/rewards/display/RewardsDisplayStrategies.h"
#include "foundation/game/config/ConfigParserHelper.h"
#include "world/actions/ISimActionService.h"
#include "world/actions/SimActionConfigReader.h"

namespace Duskmere {
namespace {

constexpr char CHAPTER_ID[] = "_ChapterID";
constexpr char CHAPTER_NUMBER[] = "_ChapterN";
constexpr char CHAPTER_NAME[] = "_ChapterName";
constexpr char MISSION_ID[] = "_MID";

// The columns of an action are the prefix, its number from 1, and one of the suffixes.
constexpr char ACTION_PREFIX[] = "_A";
constexpr char ID[] = "ID";
constexpr char DESCRIPTION[] = "Desc";
constexpr char PLACE[] = "Place";
// Brings its own underscore, unlike the other suffixes: the first action has `_A1_CombatID` beside
// `_A1ID`.
constexpr char COMBAT_ID[] = "_CombatID";
constexpr char DAY_SLOT[] = "Day_Slot";
constexpr char ENERGY[] = "Energy";
constexpr char UNLOCKED_BY[] = "UnlockedBy";
constexpr char UNLOCKED_BY_SHOWN[] = "UnlockedByShown";

constexpr char BOOK_ID[] = "_BookID";
constexpr char BOOK_NUMBER[] = "_BookN";
constexpr char REWARDS_TRIGGER[] = "_Rewards_Trigger";
// This and the next are values of the `_Rewards_Trigger` column, not columns themselves.
constexpr char CHAPTER_END_TYPE[] = "Chapter_End";
constexpr char BOOK_END_TYPE[] = "Book_End";

constexpr char CHARACTER_ID[] = "_CharacterID";
constexpr char MISSION_NUMBER[] = "_MissionN";

// Turns an index from 0 into a column number from 1: index 0 gives `_A1`, index 2 gives `_A3`.
std::string ActionPrefix(std::size_t index) {
    return ACTION_PREFIX + std::to_string(index + 1);
}

} // namespace

BaseStoriesConfigParser::BaseStoriesConfigParser(ConfigSection config, StoryType storyType,
                                                 Handle<IMissionsDataService> missionsDataService,
                                                 ISimActionService& simActionService,
                                                 IRestrictionFactory& restrictionFactory)
    : BaseConfigParser(std::move(config)), _storyType(std::move(storyType)),
      _missionsDataService(std::move(missionsDataService)), _simActionService(simActionService),
      _restrictionFactory(restrictionFactory) {}

std::unique_ptr<MissionsData> BaseStoriesConfigParser::LoadMissions() {
    const auto story = std::make_shared<StoryData>();
    for (const ConfigRow& row : _config) {
        ParseRow(row, *story);
    }
    auto missionsData = CreateMissionsData();
    // Has to follow the loop: the index takes the missions and actions that the story holds at
    // this moment, and would miss any added later.
    missionsData->AddStory(_storyType, story);
    return missionsData;
}

void BaseStoriesConfigParser::ParseRow(const ConfigRow& row, StoryData& story) {
    StoryVolumeData& volume = FindOrAddVolume(row, story);
    ChapterData& chapter = FindOrAddChapter(row, volume);
    std::shared_ptr<MissionData> mission;
    if (row.Has(MISSION_ID)) {
        const MissionId missionId(row.Get<std::string>(MISSION_ID), _storyType);
        // A repeated id ends the row here, so its actions and rewards are not read either. The
        // check covers this chapter alone; the index still accepts a mission id only once across
        // all chapters.
        if (chapter.HasMission(missionId)) {
            return;
        }
        mission = CreateMission(row, missionId, chapter.ChapterId, volume.StoryVolumeId);
        chapter.AddMission(missionId, mission);
    } else if (_storyType == StoryType::SIDE) {
        row.Fail(MISSION_ID, "Action is missing the _MID");
    }
    // The chapter already shares this mission, so rewards added through the plain pointer appear
    // in the story too.
    ProcessRewards(volume, chapter, mission.get(), row);
}

StoryVolumeData& BaseStoriesConfigParser::FindOrAddVolume(const ConfigRow& row, StoryData& story) const {
    const StoryVolumeId id = GetVolumeId(row);
    if (!story.HasVolumeData(id)) {
        story.AddVolume(id, CreateVolumeData(id, row));
    }
    // The story's own `shared_ptr` keeps the volume alive behind this reference after the
    // temporary handle is gone.
    return *story.GetVolumeData(id);
}

// Searches the given volume only, so one chapter id under two volumes makes two separate chapters.
ChapterData& BaseStoriesConfigParser::FindOrAddChapter(const ConfigRow& row, StoryVolumeData& volume) const {
    const ChapterId id(row.Get<std::string>(CHAPTER_ID), _storyType);
    if (!volume.HasChapter(id)) {
        volume.AddChapter(id, std::make_shared<ChapterData>(id, row.Get<int>(CHAPTER_NUMBER),
                                                            ConfigParserHelper::GetStringOrEmpty(row, CHAPTER_NAME)));
    }
    return *volume.GetChapter(id);
}

std::shared_ptr<MissionData> BaseStoriesConfigParser::CreateMission(const ConfigRow& row, const MissionId& missionId,
                                                                    const ChapterId& chapterId,
                                                                    const StoryVolumeId& volumeId) {
    // All of the row's actions are registered before any gets its rules, since one may be unlocked by another.
    const Actions actions = CreateUniqueActions(row);
    std::vector<MissionData::Step> steps;
    // `CreateUniqueActions` appends in column order, so the action at `index` always belongs to
    // the prefix for `index`.
    for (std::size_t index = 0; index < actions.size(); ++index) {
        AddActionRules(row, ActionPrefix(index), *actions[index]);
        // Each action becomes a step of its own: `_A1ID` and `_A2ID` give {{a1}, {a2}}, not {{a1,
        // a2}}.
        steps.push_back({actions[index]->ActionId});
    }
    auto mission = std::make_shared<MissionData>(row.Get<std::string>(MissionKey()), std::move(steps), missionId,
                                                 chapterId, volumeId, _storyType);
    if (auto restriction = ConfigParserHelper::GetRestriction(row, _restrictionFactory, MISSION_PREFIX)) {
        mission->AddAvailabilityRestriction(std::move(restriction));
    }
    return mission;
}

BaseStoriesConfigParser::Actions BaseStoriesConfigParser::CreateUniqueActions(const ConfigRow& row) {
    Actions actions;
    // Stops at the first gap in the numbers. A row with `_A1ID`, `_A2ID` and `_A4ID` yields two
    // actions: after the second, the size is 2, the next prefix is `_A3`, and the loop ends.
    for (std::string prefix = ActionPrefix(0); row.Has(prefix + ID); prefix = ActionPrefix(actions.size())) {
        actions.push_back(std::make_shared<SimActionData>(
            SimActionId(row.Get<std::string>(prefix + ID), _storyType), row.Get<std::string>(ActionNameKey(prefix)),
            row.Get<std::string>(prefix + DESCRIPTION), "", row.Get<LocationId>(prefix + PLACE), ActionOrigin(),
            ConfigParserHelper::GetStringOrEmpty(row, prefix + COMBAT_ID)));
        _simActionService.AddSimAction(actions.back());
    }
    return actions;
}

void BaseStoriesConfigParser::AddActionRules(const ConfigRow& row, const std::string& prefix, SimActionData& action) {
    if (auto reward = ConfigParserHelper::GetRewardData(row, prefix, "")) {
        action.Rewards.push_back(std::move(*reward));
    }
    // Takes the action's address, which stays the same because the action lives behind a
    // `shared_ptr`.
    action.SetRewardsDisplayStrategy(std::make_shared<RegularRewardsDisplayStrategy>(&action));
    if (auto restriction = ConfigParserHelper::GetRestriction(row, _restrictionFactory, prefix)) {
        action.AvailabilityRestrictions.AddRestriction(std::move(restriction));
    }
    action.DaySlot = TimeOfDayStringAdapter::FromString(row.Get<std::string>(prefix + DAY_SLOT));
    action.EnergyCost = row.Get<int>(prefix + ENERGY);

    // A missing column counts as false, so a locked action is hidden by default.
    const bool isShownWhileLocked = row.Find<bool>(prefix + UNLOCKED_BY_SHOWN).value_or(false);
    // The same unlock condition goes into one of two groups: under availability the locked action
    // can still be seen, under visibility it cannot.
    AddUnlockRestrictions(row, prefix + UNLOCKED_BY, _simActionService, _restrictionFactory,
                          isShownWhileLocked ? action.AvailabilityRestrictions : action.VisibilityRestrictions);
}

SimActionData::SimActionOrigin BaseStoriesConfigParser::ActionOrigin() const {
    using enum SimActionData::SimActionOrigin;
    if (_storyType == StoryType::MAIN) {
        return Campaign;
    }
    // Whatever is neither main nor companion counts as grinding, so a new story type would land
    // here as well.
    return _storyType == StoryType::COMPANION ? ContactStory : GrindingAction;
}

// Reads the `_M` reward columns whoever the receiver is; the list passed in decides whether a
// mission, a chapter or a volume gets them.
void BaseStoriesConfigParser::AddRewards(const ConfigRow& row, std::vector<RewardData>& rewards) {
    AddNumberedRewards(row, MISSION_PREFIX, NUMBER_OF_MISSION_REWARDS, rewards);
}

void BaseStoriesConfigParser::AddMissionRewards(const ConfigRow& row, MissionData* mission) {
    // Catches rewards that have no mission to go to. A row with neither mission nor rewards
    // therefore passes, while one with rewards alone is reported.
    std::vector<RewardData> unowned;
    AddRewards(row, mission ? mission->Rewards : unowned);
    if (!unowned.empty()) {
        row.Fail(MISSION_ID, "The row has rewards for a mission, but names none");
    }
}

// `CampaignData` asks the index for `StoryType::MAIN`, so this parser must be constructed with
// that type for `GetStory` to find what it loaded.
std::unique_ptr<MissionsData> CampaignStoriesConfigParser::CreateMissionsData() const {
    return std::make_unique<CampaignData>(_missionsDataService);
}

StoryVolumeId CampaignStoriesConfigParser::GetVolumeId(const ConfigRow& row) const {
    return {row.Get<std::string>(BOOK_ID), StoryType::MAIN};
}

std::shared_ptr<StoryVolumeData> CampaignStoriesConfigParser::CreateVolumeData(const StoryVolumeId& volumeId,
                                                                               const ConfigRow& row) const {
    // The book's id also serves as its name.
    return std::make_shared<StoryVolumeData>(row.Get<int>(BOOK_NUMBER), volumeId, volumeId.Name());
}

void CampaignStoriesConfigParser::ProcessRewards(StoryVolumeData& volume, ChapterData& chapter, MissionData* mission,
                                                 const ConfigRow& row) const {
    const auto trigger = row.Find<std::string>(REWARDS_TRIGGER);
    // A matching trigger sends the rewards to the chapter or book even when the row names a
    // mission, which then gets none. A missing or different trigger matches neither value and
    // leaves them to the mission.
    if (trigger == CHAPTER_END_TYPE) {
        AddRewards(row, chapter.Rewards);
    } else if (trigger == BOOK_END_TYPE) {
        AddRewards(row, volume.Rewards);
    } else {
        AddMissionRewards(row, mission);
    }
}

// The result's `GetStory` asks for `StoryType::COMPANION`, whereas the story is indexed under
// `_storyType`, so the two have to agree.
std::unique_ptr<MissionsData> ContactStoriesConfigParser::CreateMissionsData() const {
    return std::make_unique<ContactsMissionsData>(_missionsDataService);
}

StoryVolumeId ContactStoriesConfigParser::GetVolumeId(const ConfigRow& row) const {
    return {row.Get<std::string>(CHARACTER_ID), _storyType};
}

std::shared_ptr<StoryVolumeData> ContactStoriesConfigParser::CreateVolumeData(const StoryVolumeId& volumeId,
                                                                              const ConfigRow& row) const {
    // Number and name come from mission columns of the first row for this character; its later
    // missions leave them unchanged.
    return std::make_shared<StoryVolumeData>(row.Get<int>(MISSION_NUMBER), volumeId,
                                             row.Get<std::string>(MissionKey()));
}

// Ignores volume and chapter, so in these stories rewards belong to missions alone.
void ContactStoriesConfigParser::ProcessRewards(StoryVolumeData&, ChapterData&, MissionData* mission,
                                                const ConfigRow& row) const {
    AddMissionRewards(row, mission);
}

} // namespace Duskmere
