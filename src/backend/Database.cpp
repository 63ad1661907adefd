#include "backend/Database.h"

#include "platform/core/Errors.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace Duskmere::Backend {
namespace {

constexpr int BusyTimeoutMs = 5000;

} // namespace

Database::Database(const std::filesystem::path& file, const char* schema)
    : _file(file), _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    Check(status);
    Check(sqlite3_busy_timeout(connection, BusyTimeoutMs));
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    InTransaction([&] { Check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr)); });
}

std::optional<std::string> Database::Run(const char* sql, Parameters parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const std::string_view value : parameters) {
        Check(sqlite3_bind_text64(statement, ++index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    if (const int status = sqlite3_step(statement); status != SQLITE_ROW) {
        Check(status);
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    return text ? std::optional<std::string>(text) : std::nullopt;
}

void Database::InTransaction(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        throw Platform::IoError(
            fmt::format("The backend's database failed: {} ({})", sqlite3_errmsg(_connection.get()), _file.string()));
    }
}

} // namespace Duskmere::Backend
