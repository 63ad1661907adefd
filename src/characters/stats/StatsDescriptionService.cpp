/*
 * Rebuilds the stat texts at each login.
 */
#include "characters/stats/StatsDescriptionService.h"

namespace Duskmere {

StatsDescriptionService::StatsDescriptionService(Handle<IEventBus> eventBus)
    : _login(eventBus->Subscribe<LoginDataEvent>(this)) {}

Task<> StatsDescriptionService::OnEvent(LoginDataEvent event) {
    // Load only adds or replaces entries, so stats absent from this login must be dropped first.
    _data = {};
    _data.Load(event.Section("Stats"));
    return {};
}

} // namespace Duskmere
