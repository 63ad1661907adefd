/*
 * Gives features their part of the login reply, and turns failures while reading saved state into
 * one error that names the part.
 */
#include "foundation/framework/login/LoginDataEvent.h"

#include "foundation/framework/login/ILoginService.h"

namespace Tolvane::Weyrholt::Client {

ConfigSection LoginDataEvent::Section(std::string name) const {
    return ConfigSection(*ConfigData, std::move(name));
}

const Json& LoginDataEvent::SavedState(std::string_view key) const {
    // Static, so that the returned reference outlives the call.
    static const Json nothing;
    if (!PlayerData->is_object()) {
        throw JsonError("The login reply holds no player data");
    }
    const Json* state = FindMember(*PlayerData, key);
    if (state && !state->is_structured()) {
        throw DamagedSavedStateError(std::string(key), state->type_name());
    }
    return state ? *state : nothing;
}

void LoginDataEvent::ReadSavedState(std::string_view key, const std::function<void(const Json&)>& read) const {
    // This stands outside the `try`, so the `JsonError` for absent player data passes through
    // unwrapped.
    const Json& saved = SavedState(key);
    try {
        read(saved);
    } catch (const DamagedSavedStateError&) {
        // Already names its part; the handler below would wrap it a second time.
        throw;
    } catch (const std::exception& damage) {
        throw DamagedSavedStateError(std::string(key), damage);
    }
}

} // namespace Tolvane::Weyrholt::Client
