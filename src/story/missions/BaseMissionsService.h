/*
 * Declares the shared base of the story services, which implements the mission queries once and
 * leaves two steps to its subclasses. LoadData supplies the catalogue and CreateLogic the rules
 * that work on it; both run from the login handler, in that order. The results are kept in _data
 * and _logic, which the private accessors guard. StoryType() is not implemented here, so the class
 * stays abstract in that respect too.
 */
#pragma once

#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/container/Injected.h"
#include "platform/container/Roles.h"
#include "story/missions/rules/MissionsLogic.h"

namespace Duskmere {

// A declaration is enough, as the header names the type only in references and as the argument of
// Lazy.
class IRestrictionFactory;

/// The face of one type of story. It reads its catalogue and makes its logic at login. Most of what it needs is lazy,
/// because the restriction factory and the sim-action service both need the campaign.
class BaseMissionsService : public Object,
                            public virtual IMissionsService,
                            public IDisposable,
                            IEventListener<LoginDataEvent> {
public:
    BaseMissionsService(Lazy<IEventBus> eventBus, Lazy<IRewardService> rewardService,
                        Lazy<IRestrictionFactory> restrictionFactory, Lazy<ISimActionService> simActionService,
                        Lazy<IMissionsDataService> missionsDataService,
                        Handle<IMissionsUserDataService> serviceUserData,
                        Handle<ISeenMissionsService> seenMissionService,
                        Lazy<IUserDataSerializationService> userDataSerializationService);

    SimActionId LatestCompletedAction() const override;
    bool IsMissionCompleted(const MissionId& missionId) const override;
    Handle<const StoryVolumeData> GetVolumeData(const StoryVolumeId& volumeId) const override;
    Handle<const ChapterData> GetChapterData(const ChapterId& chapterId) const override;
    Handle<const MissionData> GetMissionData(const MissionId& missionId) const override;
    Handle<const MissionData> GetMissionData(const SimActionId& uniqueActionId) const override;
    Handle<const MissionData> GetActiveMissionData(const ChapterData& chapter) const override;
    MissionProgression GetMissionProgression(const MissionId& missionId) const override;
    Handle<const StoryVolumeData> GetActiveVolume() const override;
    Handle<const ChapterData> GetActiveChapter() const override;
    bool HasMissionProgression(const MissionId& missionId) const override;
    int GetCompletedMissionsInChapterCount(const ChapterData& chapter) const override;
    // The alias must be the same type as the vector that the interface returns: an override may
    // not change a return type of this kind.
    MissionsLogic::Missions GetAvailableMissionsInLocation(const LocationId& locationId) const override;
    MissionsLogic::Missions GetAvailableMissionsFromVolume(const StoryVolumeId& volumeId) const override;
    MissionsLogic::Missions GetAvailableMissionsWithStatReward(const StatType& statType) const override;
    MissionsLogic::Actions GetAvailableActionsWithReward(const RewardType& rewardType,
                                                         const StringId& reward) const override;
    MissionsLogic::Actions GetActiveUniqueActionsForMission(const MissionData& mission) const override;
    std::vector<MissionId> GetUnlockedMissions() const override;
    bool AllRestrictionsFulfilledForMission(const MissionData& mission) const override;
    bool IsUniqueActionCompleted(const SimActionId& actionId) const override;
    bool AnyMissionNotSeen() const override;
    bool IsMissionSeen(const MissionId& missionId) const override;
    void MarkAllMissionsAsSeen() override;
    bool IsSimActionFromMission(const SimActionId& actionId) const override;
    bool HasMissionsLeft() const override;
    MissionsLogic::Missions GetAvailableMissions(const SimActionPredicate& validation) const override;

    void Dispose() override;

protected:
    // Runs once, at login. Ownership passes to the service, which keeps the catalogue as const
    // from then on. The result must not be null, because Data() dereferences it after checking
    // only the logic.
    virtual std::unique_ptr<MissionsData> LoadData(IRestrictionFactory& restrictionFactory,
                                                   ISimActionService& simActionService,
                                                   Handle<IMissionsDataService> missionsDataService,
                                                   const LoginDataEvent& login) = 0;
    // Called after LoadData, with the finished catalogue among the collaborators. A null result
    // would leave the service in its state before the login. Shared ownership lets a subclass keep
    // its own typed handle to the same object.
    virtual std::shared_ptr<MissionsLogic> CreateLogic(MissionsLogic::Collaborators collaborators) = 0;

private:
    // The listener base is private as well, so only this class can pass itself to Subscribe as a
    // listener.
    Task<> OnEvent(LoginDataEvent event) override;

    // Both throw before the login.
    MissionsLogic& Logic() const;
    const MissionsData& Data() const;
    void RequireLogin() const;

    Lazy<IEventBus> _eventBus;
    Lazy<IRewardService> _rewardService;
    Lazy<IRestrictionFactory> _restrictionFactory;
    Lazy<ISimActionService> _simActionService;
    Lazy<IMissionsDataService> _missionsDataService;
    // These two are plain handles, not lazy ones, and the queries that read them directly do not
    // wait for the login.
    Handle<IMissionsUserDataService> _serviceUserData;
    Handle<ISeenMissionsService> _seenMissionService;
    Lazy<IUserDataSerializationService> _userDataSerializationService;
    // Shared with the logic, so both read one and the same catalogue.
    std::shared_ptr<const MissionsData> _data;
    std::shared_ptr<MissionsLogic> _logic;
    // Members are initialised in the order of declaration, so this must stay below _eventBus,
    // which its initialiser uses.
    Subscription _login;
};

} // namespace Duskmere
