#pragma once

#include "foundation/game/ids/StringId.h"
#include "platform/core/Object.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// Which widgets the bottom bar has, from the left.
class DynamicBottomNavigationPanelRegister final : public Object {
public:
    DynamicBottomNavigationPanelRegister();

    const std::vector<StringId>& NavigationIds() const { return _navigationIds; }

    /// A repeated id is an `ArgumentError`.
    void Add(const StringId& navigationId);

private:
    std::vector<StringId> _navigationIds;
};

} // namespace Duskmere
