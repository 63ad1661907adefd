/*
 * Declares a listener that turns the completion of one unique action into events for the actions
 * it unlocks. It works from construction until `Dispose`, and keeps no state beyond its handles
 * and its subscription.
 */
#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "platform/container/Roles.h"
#include "story/missions/MissionEvents.h"

namespace Duskmere {

class ICampaignService;
class ISimActionService;

/// Announces each action that was hidden until the one just completed was.
class ActionUnlockedTrigger final : public Object, public IDisposable, IEventListener<UniqueActionCompletedEvent> {
public:
    ActionUnlockedTrigger(Handle<IEventBus> eventBus, Handle<ICampaignService> campaignService,
                          Handle<ISimActionService> simActionService);

    void Dispose() override { _listening.Reset(); }

private:
    Task<> OnEvent(UniqueActionCompletedEvent event) override;
    std::optional<MissionId> OwnerOf(const SimActionId& actionId) const;

    Handle<IEventBus> _eventBus;
    Handle<ICampaignService> _campaignService;
    Handle<ISimActionService> _simActionService;
    // Declared last, so the handles that `OnEvent` uses are set before listening starts and are
    // destroyed after it.
    Subscription _listening;
};

} // namespace Duskmere
