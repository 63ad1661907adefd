#pragma once

#include "backend/Database.h"
#include "platform/device/Files.h"

#include <mutex>

namespace Duskmere::Backend {

/// The players, their saved states, sessions and analytics events. Of secrets and tokens it keeps only hashes.
/// Safe for any thread; what a call changed is on disk when it returns.
class PlayerStore {
public:
    /// So many of a player's tokens stay valid, because an event may be on its way while a save replaces the token.
    static constexpr int TokensKept = 16;
    static constexpr int EventsKept = 10000;

    struct Session {
        std::string PlayerId;
        std::string Token;
        /// Absent until the player's first save.
        std::optional<std::string> State;
    };

    /// Throws `DamagedFileError` when a saved state in the file cannot be read, or is no object. Each call afterwards
    /// throws it when the file was taken away or cut short meanwhile, or when the state that a login would give is
    /// unusable.
    explicit PlayerStore(const std::filesystem::path& file);

    /// Without a player id the secret alone names the player, who is created if new. Absent for a wrong secret.
    std::optional<Session> LogIn(const std::optional<std::string>& playerId, std::string_view secret);

    /// The player whose session the token belongs to.
    std::optional<std::string> Authenticate(std::string_view token);

    /// Replaces the player's state and gives the session's next token.
    std::string SaveState(std::string_view playerId, std::string_view usedToken, std::string_view state);

    void AddEvent(std::string_view playerId, std::string_view payload);

private:
    void RefuseUnreadableStates();
    Platform::DamagedFileError UnreadableStateOf(std::string_view playerId) const;
    std::string IssueToken(std::string_view playerId);
    void MarkAsRecent(std::string_view playerId, std::string_view token);

    std::filesystem::path _file;
    std::mutex _mutex;
    Database _database;
};

} // namespace Duskmere::Backend
