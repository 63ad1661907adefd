/*
 * Stores objects by name in a map and removes each as it is restored.
 */
#include "foundation/game/saving/StateStorageService.h"

#include "platform/core/Errors.h"

namespace Duskmere {

void StateStorageService::StoreState(const std::string& name, std::any stateData) {
    // `try_emplace` leaves an existing entry untouched when the name is taken.
    if (!_store.try_emplace(name, std::move(stateData)).second) {
        throw ArgumentError("There is already data stored with the key " + name + "!");
    }
}

std::any StateStorageService::RestoreState(const std::string& name) {
    // Finds and removes the entry in one step, which frees the name for reuse.
    auto entry = _store.extract(name);
    if (entry.empty()) {
        throw KeyNotFoundError("No data is stored with the key " + name);
    }
    return std::move(entry.mapped());
}

} // namespace Duskmere
