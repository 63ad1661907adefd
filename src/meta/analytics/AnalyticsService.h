/*
 * Listens on the event bus and turns what it hears into reports for the event tracker. The Track
 * methods take the facts as plain arguments, so a report can also be made by a direct call,
 * without an event. RewardsGivenEvent has no Track method of its own: the two reward fields carry
 * the latest grants over to the next report of a finished action. Reports are put together from
 * JSON blocks, which const helpers build without touching that shared state. Listening ends with
 * Dispose.
 */
#pragma once

#include "battle/BattleEvents.h"
#include "characters/catalogue/CharacterEvents.h"
#include "characters/clothes/ClothesEvents.h"
#include "characters/inventory/InventoryEvents.h"
#include "characters/rewards/RewardsGivenEvent.h"
#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/analytics/IEventTracker.h"
#include "meta/analytics/IAnalyticsService.h"
#include "meta/tutorial/TutorialEvents.h"
#include "platform/container/Roles.h"
#include "platform/json/Json.h"
#include "story/missions/MissionEvents.h"
#include "ui/navigation/ScreenEvents.h"
#include "world/actions/SimActionEvents.h"

namespace Duskmere {

// Used here only as type arguments of handles, so a declaration is enough and this header does not
// pull in theirs.
class ICampaignService;
class ICharactersService;
class IClothesService;
class IEnergyService;
class IInventoryService;

/// Turns the game's bus events into analytics events. A finished action is reported with the rewards last given, so
/// this must be created after the service that gives them.
class AnalyticsService final : public Object,
                               public IAnalyticsService,
                               public IDisposable,
                               IEventListener<SimActionStartedEvent>,
                               IEventListener<SimActionDoneEvent>,
                               IEventListener<MissionDoneEvent>,
                               IEventListener<OutOfEnergyEvent>,
                               IEventListener<BattleStartedEvent>,
                               IEventListener<BattleEndedEvent>,
                               IEventListener<ContactUnlockedEvent>,
                               IEventListener<OnLevelUpCharacter>,
                               IEventListener<ChangedOutfitEvent>,
                               IEventListener<ItemEarnedEvent>,
                               IEventListener<ItemSpentEvent>,
                               IEventListener<TutorialStepCompleted>,
                               IEventListener<ScreenPushedEvent>,
                               IEventListener<RewardsGivenEvent> {
public:
    // Six of the seven handles have a field to live in. The bus has none: what remains of it after
    // construction is the subscription in _listening.
    AnalyticsService(Handle<IEventTracker> eventTracker, Handle<IEventBus> eventBus,
                     Handle<ICharactersService> charactersService, Handle<IClothesService> clothesService,
                     Handle<IInventoryService> inventoryService, Handle<IEnergyService> energyService,
                     Handle<ICampaignService> campaignService);

    void TrackSimActionStarted(const SimActionData& action) override;
    // Fixed and chosen rewards come as two lists, so a caller with nothing chosen passes an empty
    // second list.
    void TrackSimActionCompleted(const SimActionData& action, const Rewards& rewards,
                                 const Rewards& choiceRewards) override;
    void TrackMissionCompleted(const MissionData& mission, const SimActionData& action, const Rewards& rewards,
                               const Rewards& choiceRewards) override;
    void TrackOutOfEnergy(const SimActionId& actionId) override;
    // An empty actionId stands for a battle that belongs to no action, so the implementation must
    // test it before use.
    void TrackCombatStarted(const Fighters& characters, const std::optional<SimActionId>& actionId) override;
    void TrackCombatEnded(const Fighters& characters, const std::optional<SimActionId>& actionId,
                          const BattleResult& result) override;
    void TrackCharacterUnlocked(const CharacterId& characterId) override;
    void TrackCharacterLeveledUp(const CharacterId& characterId) override;
    void TrackOutfitChanged(const std::string& accessPoint) override;
    void TrackItemEarned(const ResourceReward& item, const Operation& operation) override;
    void TrackItemSpent(const ResourceCost& cost, const Operation& operation) override;
    void TrackTutorialStepCompleted(const std::string& stepId, const std::string& tutorialId, int stepNumber) override;
    void TrackScreenAccessed(const std::string& viewId) override;

    // Drops the subscription, and with it the delivery of bus events. The handles and the stored
    // rewards stay, so the Track methods can still be called directly afterwards.
    void Dispose() override { _listening.Reset(); }

private:
    /// Each is sent as JSON text under its key.
    using Blocks = std::initializer_list<std::pair<const char*, Json>>;

    // The handlers are private, as are the listener bases, so only this class can pass itself to
    // the bus as a listener. Each event arrives by value, which gives a handler its own copy to
    // keep across a suspension.
    Task<> OnEvent(SimActionStartedEvent event) override;
    Task<> OnEvent(SimActionDoneEvent event) override;
    Task<> OnEvent(MissionDoneEvent event) override;
    Task<> OnEvent(OutOfEnergyEvent event) override;
    Task<> OnEvent(BattleStartedEvent event) override;
    Task<> OnEvent(BattleEndedEvent event) override;
    Task<> OnEvent(ContactUnlockedEvent event) override;
    Task<> OnEvent(OnLevelUpCharacter event) override;
    Task<> OnEvent(ChangedOutfitEvent event) override;
    Task<> OnEvent(ItemEarnedEvent event) override;
    Task<> OnEvent(ItemSpentEvent event) override;
    Task<> OnEvent(TutorialStepCompleted event) override;
    Task<> OnEvent(ScreenPushedEvent event) override;
    // The one handler without a matching Track method: it concerns the reward fields, which a
    // later report reads.
    Task<> OnEvent(RewardsGivenEvent event) override;

    // Blocks is an initializer_list, which does not own its elements: they last only until the
    // caller's full expression ends. Use them within the call and never store the list. Its
    // elements are const, so a Json taken from it is copied, not moved. Leaving out extraStats
    // gives an empty object, not a JSON null.
    void Track(const std::string& eventName, Blocks blocks, const Json& extraStats = Json::object());
    /// The two blocks that every event begins with.
    ExtraData PlayerContext(const Json& extraStats = Json::object()) const;
    Json LatestActionBlock() const;
    Json RewardBlock(const Rewards& rewards, const Rewards& choiceRewards) const;
    // The caller names the two keys, so the same list of rewards can be written under different
    // field names. Both are plain pointers and must stay valid for the call.
    Json RewardEntries(const Rewards& rewards, const char* typeKey, const char* amountKey) const;
    // Here too the caller picks the key names, so operations of different kinds can share one
    // builder.
    Json OperationBlock(const BaseResourceSet& resources, const Operation& operation, const char* categoryKey,
                        const char* subcategoryKey) const;
    Json CustomizationBlock() const;

    Handle<IEventTracker> _eventTracker;
    Handle<ICharactersService> _charactersService;
    Handle<IClothesService> _clothesService;
    Handle<IInventoryService> _inventoryService;
    Handle<IEnergyService> _energyService;
    Handle<ICampaignService> _campaignService;
    /// The latest grants, however long ago.
    Rewards _rewardsReceived;
    // Kept apart from _rewardsReceived because the reports take the two lists as separate
    // arguments. Update both together, or a report would mix two grants.
    Rewards _choiceRewardsReceived;
    // Declared last, so it is destroyed first: listening stops before the fields that the handlers
    // use are gone. Keep new fields above it.
    Subscription _listening;
};

} // namespace Duskmere
