/*
 * Starts the bottom bar's row with five ids and appends later ones at its right end, refusing
 * duplicates.
 */
#include "ui/bottombar/DynamicBottomNavigationPanelRegister.h"

#include "platform/core/Errors.h"

namespace Duskmere {

DynamicBottomNavigationPanelRegister::DynamicBottomNavigationPanelRegister() {
    for (const char* name : {"Store", "Contacts", "Home", "Wardrobe", "Social"}) {
        Add(StringId(name));
    }
}

void DynamicBottomNavigationPanelRegister::Add(const StringId& navigationId) {
    // Checked before the push, so a refused id leaves the row unchanged.
    if (std::ranges::count(_navigationIds, navigationId) > 0) {
        throw ArgumentError("Trying to add multiple times a DynamicBottomNavigation Widget: " + navigationId.Name());
    }
    _navigationIds.push_back(navigationId);
}

} // namespace Duskmere
