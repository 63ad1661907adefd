/*
 * Declares the rules for joining and closing groups, kept apart from the event handling.
 * JoinGroups has to run before CloseGroups, which pays only for groups left active.
 */
#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "world/actions/SimActionData.h"
#include "world/matching/ActionMatchingGroup.h"

namespace Duskmere {

class IRewardService;

using ActionMatchingServiceData = OrderedMap<ActionMatchingGroupId, ActionMatchingGroup>;

/// Joins an activity's groups when its story starts, and pays for them when it completes.
class ActionMatchingServiceLogic {
public:
    // Names this system to the reward service as the source of a reward.
    static constexpr char ActionMatchingServiceSource[] = "ActionMatchingService";

    ActionMatchingServiceLogic(ActionMatchingServiceData& matchingGroups, Handle<IRewardService> rewardService,
                               Handle<IEventBus> eventBus)
        : _matchingGroups(matchingGroups), _rewardService(std::move(rewardService)), _eventBus(std::move(eventBus)) {}

    void JoinGroups(const SimActionData& action);
    void CloseGroups(const SimActionData& action);

private:
    void Pay(const ActionMatchingGroup& group, const SimActionId& actionId);

    // Not owned. The catalogue belongs to the service and must outlive this object, and group
    // activity is changed in it directly.
    ActionMatchingServiceData& _matchingGroups;
    Handle<IRewardService> _rewardService;
    Handle<IEventBus> _eventBus;
};

} // namespace Duskmere
