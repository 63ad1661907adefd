#pragma once

#include "foundation/eventbus/IEventListener.h"
#include "foundation/framework/config/ConfigSection.h"

#include <functional>

namespace Tolvane::Weyrholt::Client {

/// Hands every feature its configuration and its saved state. A listener that throws fails the login.
struct LoginDataEvent : IDomainEvent {
    /// Each is the JSON null where the reply had none.
    std::shared_ptr<const Json> ConfigData = std::make_shared<Json>();
    std::shared_ptr<const Json> PlayerData = std::make_shared<Json>();
    std::string SessionId;
    std::string PlayerId;

    /// Throws `ConfigError` when the section is missing.
    ConfigSection Section(std::string name) const;

    /// What was saved under the key; null when nothing was, as for a part that a newer version of the game added.
    /// Throws `DamagedSavedStateError` when what was saved is no object or array, and `JsonError` when the reply held
    /// no player data at all, so that defaults are never saved over a state that failed to arrive or to be read.
    const Json& SavedState(std::string_view key) const;

    /// How each feature reads its part: hands `read` what `SavedState` gives. Whatever fails inside, such as a list
    /// where a number belongs at any depth, is damage of that part and throws `DamagedSavedStateError` with its key.
    void ReadSavedState(std::string_view key, const std::function<void(const Json&)>& read) const;
};

} // namespace Tolvane::Weyrholt::Client
