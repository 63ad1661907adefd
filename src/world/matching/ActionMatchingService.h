/*
 * Declares the owner of the matching groups, which also serves as the target that the
 * configuration parser fills. It receives the login and activity events itself and leaves the
 * joining and paying to its logic member, which works on the same catalogue.
 */
#pragma once

#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/container/Injected.h"
#include "world/actions/SimActionEvents.h"
#include "world/matching/ActionMatchingConfigParser.h"
#include "world/matching/ActionMatchingServiceLogic.h"
#include "world/matching/IActionMatchingService.h"

namespace Duskmere {

/// Holds the matching groups and follows the activities that are played. Nothing of it is saved.
class ActionMatchingService final : public Object,
                                    public IActionMatchingService,
                                    public IActionMatchingServiceInitializer,
                                    public IDisposable,
                                    IEventListener<LoginDataEvent>,
                                    IEventListener<SimActionStartedEvent>,
                                    IEventListener<SimActionDoneEvent> {
public:
    ActionMatchingService(Lazy<IRestrictionFactory> restrictionFactory,
                          Lazy<IActionMatchingConditionFactory> conditionFactory, Handle<IEventBus> eventBus,
                          Handle<IRewardService> rewardService);

    const ActionMatchingGroup& GetMatchingGroup(const ActionMatchingGroupId& matchingGroupId) const override;
    // Called by the parser during login, once for each row.
    void AddMatchingGroup(ActionMatchingGroup actionMatchingGroup) override;

    void Dispose() override;

private:
    Task<> OnEvent(LoginDataEvent event) override;
    Task<> OnEvent(SimActionStartedEvent event) override;
    Task<> OnEvent(SimActionDoneEvent event) override;

    // Both factories are first dereferenced in the login handler, not in the constructor.
    Lazy<IRestrictionFactory> _restrictionFactory;
    Lazy<IActionMatchingConditionFactory> _conditionFactory;
    // Must stay declared above the logic, which holds a reference to it.
    ActionMatchingServiceData _matchingGroups;
    ActionMatchingServiceLogic _logic;
    Subscription _login;
    // One subscription covers both the started and the done event. Being last, it is destroyed
    // before the members that its handlers use.
    Subscription _following;
};

} // namespace Duskmere
