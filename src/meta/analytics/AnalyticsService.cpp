/*
 * Turns game events from the bus into analytics events. An OnEvent overload hands its data to a
 * Track method, which builds named JSON blocks, and the shared Track adds the player's level and
 * energy before the tracker gets them. RewardsGivenEvent is the exception: it sends nothing but
 * stores the rewards that the action and mission reports read, so it has to arrive before them.
 * Numbers are sent as strings throughout.
 */
#include "meta/analytics/AnalyticsService.h"

#include "characters/catalogue/ICharactersService.h"
#include "characters/clothes/IClothesService.h"
#include "characters/inventory/IInventoryService.h"
#include "characters/skills/Skill.h"
#include "platform/core/Log.h"
#include "platform/json/JsonConvert.h"
#include "story/missions/ICampaignService.h"
#include "story/missions/catalogue/MissionData.h"
#include "world/actions/SimActionData.h"
#include "world/energy/IEnergyService.h"

#include <fmt/ranges.h>

namespace Duskmere {

namespace {

// A missing id and an id without a name both become null, so the key stays in its block either
// way.
Json NameOrNull(const std::optional<StringId>& id) {
    return id && id->HasName() ? Json(id->Name()) : Json();
}

// Indexed by the enum's numeric value, so the names must stand in the enum's order. A value beyond
// the last name makes at() throw, and in an event handler Report then logs the event as lost.
const char* OriginName(SimActionData::SimActionOrigin origin) {
    constexpr std::array Names{"Campaign", "ContactStory", "GrindingAction"};
    return Names.at(static_cast<std::size_t>(origin));
}

// Tied to the order of the enum's values in the same way as OriginName.
const char* OutcomeName(BattleResult::BattleOutcome outcome) {
    constexpr std::array Names{"Win", "Lose", "Cancelled"};
    return Names.at(static_cast<std::size_t>(outcome));
}

Json ShortActionBlock(const std::optional<SimActionId>& actionId) {
    return {{"action_id", NameOrNull(actionId)}};
}

Json LongActionBlock(const SimActionData& action) {
    return {{"action_id", NameOrNull(action.ActionId)}, {"action_type", OriginName(action.Origin)}};
}

// Builds one entry per fighter, with slots counted from 1: for the suffix "_level", the first two
// fighters give "team_slot_1_level" and "team_slot_2_level".
template <class ValueOf>
Json TeamSlots(const IAnalyticsService::Fighters& fighters, std::string_view suffix, ValueOf valueOf) {
    // Made an object at once, so that a team without fighters gives {} and not null.
    Json slots = Json::object();
    for (std::size_t slot = 0; slot < fighters.size(); ++slot) {
        slots[fmt::format("{0}{1}{2}", "team_slot_", slot + 1, suffix)] = valueOf(fighters[slot]);
    }
    return slots;
}

Json TeamLevels(const IAnalyticsService::Fighters& fighters) {
    return TeamSlots(fighters, "_level", [](const auto& fighter) { return std::to_string(fighter.Level); });
}

Json BattleBlock(const IAnalyticsService::Fighters& fighters) {
    return TeamSlots(fighters, "_char", [](const auto& fighter) { return NameOrNull(fighter.CharacterId); });
}

// Adds the result to the block of fighters that the battle's start also sends, so both events name
// the team under the same keys.
Json BattleBlock(const IAnalyticsService::Fighters& fighters, const BattleResult& result) {
    std::vector<std::string> skillIds;
    for (const auto& skill : result.Skills) {
        skillIds.push_back(skill->SkillId.Name());
    }
    Json block = BattleBlock(fighters);
    block["battle_outcome"] = OutcomeName(result.Outcome);
    block["battle_duration"] = std::to_string(result.Duration);
    block["turns"] = std::to_string(result.Turns);
    // Skill names keep their order and repeats, as in "a,b,a"; a battle without skills gives an
    // empty string.
    block["skill"] = fmt::to_string(fmt::join(skillIds, ","));
    return block;
}

/// What only reports must never stop the listeners after it, such as the missions logic that hears of the same action:
/// an event that cannot be built is logged and lost.
template <class Track>
Task<> Report(Track track) {
    // The tracking runs to its end before this function returns. The handlers rely on that: their
    // lambdas hold references to an event that lives only as long as the handler's call.
    try {
        track();
    } catch (const std::exception&) {
        Log::Error(fmt::format("An analytics event was lost: {}", MessageOf(std::current_exception())));
    }
    return {};
}

} // namespace

// The bus is needed only to subscribe and is not kept; the subscription is, in _listening. Each
// event type in the list has its own OnEvent overload below, so the two change together.
AnalyticsService::AnalyticsService(Handle<IEventTracker> eventTracker, Handle<IEventBus> eventBus,
                                   Handle<ICharactersService> charactersService, Handle<IClothesService> clothesService,
                                   Handle<IInventoryService> inventoryService, Handle<IEnergyService> energyService,
                                   Handle<ICampaignService> campaignService)
    : _eventTracker(std::move(eventTracker)), _charactersService(std::move(charactersService)),
      _clothesService(std::move(clothesService)), _inventoryService(std::move(inventoryService)),
      _energyService(std::move(energyService)), _campaignService(std::move(campaignService)),
      _listening(eventBus->Subscribe<SimActionStartedEvent, SimActionDoneEvent, MissionDoneEvent, OutOfEnergyEvent,
                                     BattleStartedEvent, BattleEndedEvent, ContactUnlockedEvent, OnLevelUpCharacter,
                                     ChangedOutfitEvent, ItemEarnedEvent, ItemSpentEvent, TutorialStepCompleted,
                                     ScreenPushedEvent, RewardsGivenEvent>(this)) {}

void AnalyticsService::TrackSimActionStarted(const SimActionData& action) {
    Track("action_started", {{"action", LongActionBlock(action)}});
}

void AnalyticsService::TrackSimActionCompleted(const SimActionData& action, const Rewards& rewards,
                                               const Rewards& choiceRewards) {
    Track("action_completed", {{"action", LongActionBlock(action)}, {"reward", RewardBlock(rewards, choiceRewards)}});
}

void AnalyticsService::TrackMissionCompleted(const MissionData& mission, const SimActionData& action,
                                             const Rewards& rewards, const Rewards& choiceRewards) {
    // The mission's id joins the action's own block, so the event tells which action completed the
    // mission.
    Json actionBlock = LongActionBlock(action);
    actionBlock["mission_id"] = NameOrNull(mission.MissionId);
    Track("mission_completed", {{"action", actionBlock}, {"reward", RewardBlock(rewards, choiceRewards)}});
}

// Names the action passed in, not the latest completed one that LatestActionBlock would give.
void AnalyticsService::TrackOutOfEnergy(const SimActionId& actionId) {
    Track("out_of_energy", {{"action", ShortActionBlock(actionId)}});
}

void AnalyticsService::TrackCombatStarted(const Fighters& characters, const std::optional<SimActionId>& actionId) {
    // The characters go into the battle block, but their levels go into "stats", next to the main
    // character's level.
    Track("combat_started", {{"battle", BattleBlock(characters)}, {"action", ShortActionBlock(actionId)}},
          TeamLevels(characters));
}

void AnalyticsService::TrackCombatEnded(const Fighters& characters, const std::optional<SimActionId>& actionId,
                                        const BattleResult& result) {
    Track("combat_completed", {{"battle", BattleBlock(characters, result)}, {"action", ShortActionBlock(actionId)}},
          TeamLevels(characters));
}

void AnalyticsService::TrackCharacterUnlocked(const CharacterId& characterId) {
    Track("character_unlocked", {{"action", LatestActionBlock()}}, {{"char_id", characterId.Name()}});
}

void AnalyticsService::TrackCharacterLeveledUp(const CharacterId& characterId) {
    // The event carries no level, so it is read from the service now. It must already have been
    // raised when the event is sent, or the old level is reported as new.
    const Json stats = {{"char_id", characterId.Name()},
                        {"new_level", std::to_string(_charactersService->GetLevel(characterId))}};
    Track("character_level_up", {{"action", LatestActionBlock()}}, stats);
}

void AnalyticsService::TrackOutfitChanged(const std::string& accessPoint) {
    const Json navigation = {{"access_point", accessPoint}};
    Track("outfit_changed",
          {{"action", LatestActionBlock()}, {"navigation", navigation}, {"customization", CustomizationBlock()}});
}

void AnalyticsService::TrackItemEarned(const ResourceReward& item, const Operation& operation) {
    Track("item_earned", {{"action", LatestActionBlock()},
                          {"operation", OperationBlock(item, operation, "item_category", "item_subcategory")}});
}

void AnalyticsService::TrackItemSpent(const ResourceCost& cost, const Operation& operation) {
    Track("item_spent", {{"action", LatestActionBlock()},
                         {"operation", OperationBlock(cost, operation, "spend_category", "spend_subcategory")}});
}

void AnalyticsService::TrackTutorialStepCompleted(const std::string& stepId, const std::string& tutorialId,
                                                  int stepNumber) {
    // Tutorial steps have their own call on the tracker and so bypass Track. They carry the
    // player's context but no action block, and the step number is added as plain text, not as a
    // JSON block.
    ExtraData extraData = PlayerContext();
    extraData.Add("step_number", std::to_string(stepNumber));
    _eventTracker->TrackTutorialStep(tutorialId, stepId, &extraData);
}

void AnalyticsService::TrackScreenAccessed(const std::string& viewId) {
    const Json navigation = {{"menu_id", viewId}};
    Track("screen_accessed", {{"action", LatestActionBlock()}, {"navigation", navigation}});
}

// Each block is written out as JSON text under its own key, after the "stats" and "user" entries
// that PlayerContext supplies.
void AnalyticsService::Track(const std::string& eventName, Blocks blocks, const Json& extraStats) {
    ExtraData extraData = PlayerContext(extraStats);
    for (const auto& [key, block] : blocks) {
        extraData.Add(key, WriteJson(block));
    }
    _eventTracker->TrackEvent(eventName, &extraData);
}

ExtraData AnalyticsService::PlayerContext(const Json& extraStats) const {
    Json stats = {{"mc_level", std::to_string(_charactersService->GetLevel(CharacterConstants::MAIN_CHARACTER_ID))}};
    // Merged in after "mc_level", so an extra stat of that name would replace it. A level-up, for
    // example, gives "mc_level", "char_id" and "new_level" in one object.
    stats.update(extraStats);
    const Json user = {{"energy_balance", std::to_string(_energyService->CurrentEnergyPoints())}};
    return {{"stats", WriteJson(stats)}, {"user", WriteJson(user)}};
}

// Gives context to events that bring no action of their own. When the campaign service has no
// action to name, "action_id" is null.
Json AnalyticsService::LatestActionBlock() const {
    return ShortActionBlock(_campaignService->LatestCompletedAction());
}

// Keeps rewards from choices apart from those of the action itself, each list with its own key
// names.
Json AnalyticsService::RewardBlock(const Rewards& rewards, const Rewards& choiceRewards) const {
    return {{"choice_rewards", RewardEntries(choiceRewards, "choice_reward_type", "choice_reward_amount")},
            {"action_rewards", RewardEntries(rewards, "action_reward_type", "action_reward_amount")}};
}

Json AnalyticsService::RewardEntries(const Rewards& rewards, const char* typeKey, const char* amountKey) const {
    // An array from the start, so that no rewards are sent as [] and not as null.
    Json entries = Json::array();
    for (const RewardData& reward : rewards) {
        Json entry = Json::object();
        // Only a stat reward also carries the main character's current scaled value, looked up by
        // the reward's name at the time of the report.
        if (reward.Type == RewardType::STATS) {
            entry["stat_current_amount"] = std::to_string(
                _charactersService->GetScaledStatValue(CharacterConstants::MAIN_CHARACTER_ID, StatType(reward.Name)));
        }
        entry[typeKey] = reward.Name;
        entry[amountKey] = std::to_string(reward.Amount);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Earning and spending share this layout and differ only in the two keys passed in. The source is
// repeated in each entry: two resources from one operation give two entries with the same source
// fields.
Json AnalyticsService::OperationBlock(const BaseResourceSet& resources, const Operation& operation,
                                      const char* categoryKey, const char* subcategoryKey) const {
    Json entries = Json::array();
    // The amount comes from the event but the current amount from the inventory, so it includes
    // this change only if the inventory was updated before the event was sent.
    for (const auto& [resourceId, amount] : resources) {
        entries.push_back(
            {{"source_category", ToJson(operation.Source)},
             {"source_subcategory", NameOrNull(operation.SourceId)},
             {categoryKey, NameOrNull(operation.RewardType)},
             {subcategoryKey, resourceId},
             {"amount", std::to_string(amount)},
             {"current_amount", std::to_string(_inventoryService->GetResourceAmount(ResourceId(resourceId)))}});
    }
    return {{"operations", entries}};
}

// Lists what the main character wears as category and id pairs, in the form "Hat_h1, Shoes_s2". It
// is read at the time of the report, since the event brings only the access point.
Json AnalyticsService::CustomizationBlock() const {
    std::vector<std::string> pieces;
    for (const ClothesId& clothesId : _clothesService->GetEquippedClothes(CharacterConstants::MAIN_CHARACTER_ID)) {
        pieces.push_back(fmt::format("{0}_{1}", _clothesService->GetClothesCategory(clothesId), clothesId));
    }
    return {{"clothing_id", fmt::to_string(fmt::join(pieces, ", "))}};
}

Task<> AnalyticsService::OnEvent(SimActionStartedEvent event) {
    return Report([&] { TrackSimActionStarted(*event.SimActionData); });
}

Task<> AnalyticsService::OnEvent(SimActionDoneEvent event) {
    // The stored rewards are read and left in place, because the mission report draws on them too.
    return Report([&] { TrackSimActionCompleted(*event.SimActionData, _rewardsReceived, _choiceRewardsReceived); });
}

Task<> AnalyticsService::OnEvent(MissionDoneEvent event) {
    return Report([&] {
        TrackMissionCompleted(*event.MissionData, *event.SimActionData, _rewardsReceived, _choiceRewardsReceived);
    });
}

Task<> AnalyticsService::OnEvent(OutOfEnergyEvent event) {
    return Report([&] { TrackOutOfEnergy(event.SimActionId); });
}

Task<> AnalyticsService::OnEvent(BattleStartedEvent event) {
    return Report([&] { TrackCombatStarted(event.Characters, event.SimActionId); });
}

Task<> AnalyticsService::OnEvent(BattleEndedEvent event) {
    // What the event calls BattleOutcome is the whole result; the outcome proper is one of its
    // fields.
    return Report([&] { TrackCombatEnded(event.Characters, event.SimActionId, event.BattleOutcome); });
}

Task<> AnalyticsService::OnEvent(ContactUnlockedEvent event) {
    return Report([&] { TrackCharacterUnlocked(event.ContactId); });
}

Task<> AnalyticsService::OnEvent(OnLevelUpCharacter event) {
    return Report([&] { TrackCharacterLeveledUp(event.CharacterId); });
}

Task<> AnalyticsService::OnEvent(ChangedOutfitEvent event) {
    return Report([&] { TrackOutfitChanged(event.AccessPoint); });
}

Task<> AnalyticsService::OnEvent(ItemEarnedEvent event) {
    // The braces build an Operation by position: source, the source's id, reward type.
    return Report([&] { TrackItemEarned(event.Item, {event.Source, event.SourceId, event.RewardType}); });
}

Task<> AnalyticsService::OnEvent(ItemSpentEvent event) {
    return Report([&] { TrackItemSpent(event.Cost, {event.Source, event.SourceId, event.RewardType}); });
}

// The event's name serves as the step's id, and comes before the tutorial's id in this call.
Task<> AnalyticsService::OnEvent(TutorialStepCompleted event) {
    return Report([&] { TrackTutorialStepCompleted(event.EventName, event.TutorialId, event.StepNumber); });
}

Task<> AnalyticsService::OnEvent(ScreenPushedEvent event) {
    return Report([&] { TrackScreenAccessed(event.ScreenId); });
}

// Replaces the stored rewards of one kind and leaves the other kind alone: with ChoiceRewards set,
// only the choice rewards change. A second event of the same kind overwrites the first and does
// not add to it. Nothing is built or sent here, so it does without Report.
Task<> AnalyticsService::OnEvent(RewardsGivenEvent event) {
    (event.ChoiceRewards ? _choiceRewardsReceived : _rewardsReceived) = std::move(event.GivenRewards);
    return {};
}

} // namespace Duskmere
