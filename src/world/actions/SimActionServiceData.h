#pragma once

#include "platform/core/Handle.h"
#include "platform/core/OrderedMap.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

/// Every playable action, in the order of loading. A name stands for one action across all story types.
class SimActionServiceData {
public:
    void AddSimAction(std::shared_ptr<const SimActionData> action);
    Handle<const SimActionData> GetActionData(const SimActionId& actionId) const;
    Handle<const SimActionData> GetActionData(std::string_view actionName) const;
    std::vector<Handle<const SimActionData>> GetUniqueActionsUnlockedBy(const SimActionId& unlockerActionId) const;

private:
    OrderedMap<SimActionId, std::shared_ptr<const SimActionData>> _actions;
};

} // namespace Duskmere
