/*
 * Keeps players, session tokens and events in one SQLite database. Each public call locks
 * `_mutex`, has the database refuse a displaced file and then runs its statements, with changes
 * inside a transaction. `LogIn` and `SaveState` both hand out a fresh token from `IssueToken`, and
 * `Authenticate` maps such a token back to its player by hash. The private helpers take no lock:
 * their callers hold it, and a `std::mutex` must not be locked twice by one thread.
 */
#include "backend/PlayerStore.h"

#include "platform/device/Crypto.h"
#include "platform/device/Files.h"

#include <fmt/format.h>

namespace Duskmere::Backend {
namespace {

using namespace Platform;

constexpr std::size_t PlayerIdBytes = 12;
constexpr std::size_t TokenBytes = 32;

constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, secret_hash TEXT NOT NULL UNIQUE, state TEXT);
    CREATE TABLE IF NOT EXISTS tokens (number INTEGER PRIMARY KEY, hash TEXT NOT NULL UNIQUE, player TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS events (number INTEGER PRIMARY KEY, player TEXT NOT NULL, payload TEXT NOT NULL);
)";

// A saved state is one object, as a save gives it. What lies inside is the game's to judge.
constexpr const char* UnusableState =
    "state IS NOT NULL AND CASE WHEN json_valid(state) THEN json_type(state) != 'object' ELSE 1 END";

// Secrets and tokens are long random texts, not passwords, so a plain digest is enough.
std::string HashOf(std::string_view secret) {
    // Equal input gives an equal hash, which the lookups by `secret_hash` and `hash` rely on.
    return ToHex(Sha256(secret));
}

} // namespace

PlayerStore::PlayerStore(const std::filesystem::path& file) : _file(file), _database(file, Schema) {
    RefuseUnreadableStates();
}

std::optional<PlayerStore::Session> PlayerStore::LogIn(const std::optional<std::string>& playerId,
                                                       std::string_view secret) {
    const std::scoped_lock lock(_mutex);
    _database.RefuseIfDisplaced();
    const std::string secretHash = HashOf(secret);
    const auto owner = _database.Run("SELECT id FROM players WHERE secret_hash = ?", {secretHash});
    // With an id given, an unknown secret ends here too, since `owner` is then absent; a new
    // player comes only from a login without an id.
    if (playerId && playerId != owner) {
        return std::nullopt;
    }

    Session session{.PlayerId = owner ? *owner : ToHex(SecureRandomBytes(PlayerIdBytes))};
    _database.InTransaction([&] {
        if (!owner) {
            _database.Run("INSERT INTO players (id, secret_hash) VALUES (?, ?)", {session.PlayerId, secretHash});
        }
        session.Token = IssueToken(session.PlayerId);
        // A null `state`, as a new player has, counts as usable.
        if (_database.Run(fmt::format("SELECT 1 FROM players WHERE id = ? AND {}", UnusableState).c_str(),
                          {session.PlayerId})) {
            throw UnreadableStateOf(session.PlayerId);
        }
        session.State = _database.Run("SELECT state FROM players WHERE id = ?", {session.PlayerId});
    });
    return session;
}

// `UnusableState` asks `json_valid` first because `json_type` raises an error on malformed text.
// `{}` passes, while `[]` and cut-off text are refused.
void PlayerStore::RefuseUnreadableStates() {
    // Pages can be whole while a state in them is not, and a login would fail on it as if for no reason.
    if (const auto player =
            _database.Run(fmt::format("SELECT id FROM players WHERE {} LIMIT 1", UnusableState).c_str())) {
        throw UnreadableStateOf(*player);
    }
}

DamagedFileError PlayerStore::UnreadableStateOf(std::string_view playerId) const {
    return DamagedFileError(_file, fmt::format("is damaged: the saved game of player {} cannot be read", playerId));
}

std::optional<std::string> PlayerStore::Authenticate(std::string_view token) {
    const std::scoped_lock lock(_mutex);
    _database.RefuseIfDisplaced();
    return _database.Run("SELECT player FROM tokens WHERE hash = ?", {HashOf(token)});
}

std::string PlayerStore::SaveState(std::string_view playerId, std::string_view usedToken, std::string_view state) {
    const std::scoped_lock lock(_mutex);
    _database.RefuseIfDisplaced();
    std::string nextToken;
    _database.InTransaction([&] {
        _database.Run("UPDATE players SET state = ? WHERE id = ?", {state, playerId});
        // The reply may get lost, and then the client goes on with the token it has.
        MarkAsRecent(playerId, usedToken);
        // Comes after `MarkAsRecent`, so the used token is the second newest when `IssueToken`
        // prunes, and stays among the 16 kept.
        nextToken = IssueToken(playerId);
    });
    return nextToken;
}

void PlayerStore::AddEvent(std::string_view playerId, std::string_view payload) {
    const std::scoped_lock lock(_mutex);
    _database.RefuseIfDisplaced();
    _database.InTransaction([&] {
        _database.Run("INSERT INTO events (player, payload) VALUES (?, ?)", {playerId, payload});
        // Must follow the insert directly, as `last_insert_rowid` tells the connection's latest
        // insert. The limit is for all players together: event 10001 deletes number 1 and keeps 2
        // to 10001.
        _database.Run("DELETE FROM events WHERE number <= last_insert_rowid() - ?", {std::to_string(EventsKept)});
    });
}

std::string PlayerStore::IssueToken(std::string_view playerId) {
    std::string token = ToHex(SecureRandomBytes(TokenBytes));
    MarkAsRecent(playerId, token);
    // A new row gets the highest number, so this player's 16 highest are the newest; a seventeenth
    // token pushes out the oldest.
    _database.Run("DELETE FROM tokens WHERE player = ?1 AND number NOT IN "
                  "(SELECT number FROM tokens WHERE player = ?1 ORDER BY number DESC LIMIT ?2)",
                  {playerId, std::to_string(TokensKept)});
    return token;
}

void PlayerStore::MarkAsRecent(std::string_view playerId, std::string_view token) {
    // `hash` is unique, so a token already stored loses its old row and gets a new one with the
    // highest number.
    _database.Run("REPLACE INTO tokens (hash, player) VALUES (?, ?)", {HashOf(token), playerId});
}

} // namespace Duskmere::Backend
