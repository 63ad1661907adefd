#include "backend/Database.h"

#include "backend/FaultyVfs.h"
#include "platform/core/Errors.h"
#include "platform/device/Files.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace Duskmere::Backend {
namespace {

namespace fs = std::filesystem;

constexpr int BusyTimeoutMs = 5000;

/// SQLite keeps these beside the database while it is open, and may not find them as it left them.
constexpr const char* CompanionSuffixes[] = {"-wal", "-shm", "-journal"};

/// What can be told without opening the file. SQLite would take an empty file for a new database and write over it,
/// though a database that was ever used is never empty. A link is followed, as SQLite follows it.
void RefuseUnusable(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) {
        return;
    }
    if (!fs::is_regular_file(status)) {
        throw Platform::DamagedFileError(file, "is not a file");
    }
    if (fs::file_size(file, error) == 0) {
        throw Platform::DamagedFileError(file, "is empty");
    }
    const fs::path real = fs::canonical(file, error);
    for (const char* suffix : CompanionSuffixes) {
        const fs::path companion = real.string() + suffix;
        if (const fs::file_status kind = fs::symlink_status(companion, error);
            fs::exists(kind) && !fs::is_regular_file(kind)) {
            throw Platform::DamagedFileError(companion, "is not a file");
        }
    }
    for (const fs::path& path : {real, real.parent_path()}) {
        if (!Platform::IsWritableByOwner(path)) {
            throw Platform::DamagedFileError(path, "is read-only", /*isReadOnly=*/true);
        }
    }
}

} // namespace

Database::Database(const std::filesystem::path& file, const char* schema)
    : _file(file), _connection(nullptr, sqlite3_close) {
    RefuseUnusable(file);
    if (fs::exists(file)) {
        Open();
        CheckIntegrity();
        Prepare(schema);
        NoteIdentity();
        return;
    }
    try {
        Open();
        Prepare(schema);
        NoteIdentity();
    } catch (const Platform::IoError&) {
        // Left empty, it would pass for a damaged database at the next start.
        _connection.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::error_code ignored;
            fs::remove(file.string() + suffix, ignored);
        }
        throw;
    }
}

void Database::Open() {
    sqlite3* connection = nullptr;
    const int status =
        sqlite3_open_v2(_file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, FaultyVfsName());
    _connection.reset(connection);
    Check(status);
    // So that a read cut short by a file cut short is told from a failing disk.
    sqlite3_extended_result_codes(connection, 1);
    Check(sqlite3_busy_timeout(connection, BusyTimeoutMs));
}

void Database::Prepare(const char* schema) {
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    InTransaction([&] { Check(sqlite3_exec(_connection.get(), schema, nullptr, nullptr, nullptr)); });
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

void Database::NoteIdentity() {
    struct stat status{};
    if (::stat(_file.c_str(), &status) != 0) {
        throw Platform::DamagedFileError(_file, "vanished as it was opened");
    }
    _device = status.st_dev;
    _inode = status.st_ino;
    _largestSize = status.st_size;
}

void Database::RefuseIfDisplaced() {
    if (const auto displacement = FindDisplacement()) {
        // Closing would copy the journal into whatever now lies there; the file stays as it was found.
        sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        throw Platform::DamagedFileError(_file, *displacement);
    }
}

std::optional<std::string> Database::FindDisplacement() {
    struct stat status{};
    if (::stat(_file.c_str(), &status) != 0) {
        return "is gone: it was taken away while in use";
    }
    if (status.st_dev != _device || status.st_ino != _inode) {
        return "was replaced by another file while in use";
    }
    if (static_cast<std::uint64_t>(status.st_size) < _largestSize) {
        return fmt::format("is damaged: it was cut short from {} to {} bytes while in use", _largestSize,
                           status.st_size);
    }
    _largestSize = status.st_size;
    return std::nullopt;
}

void Database::CheckIntegrity() {
    // Reads every page, so that damage anywhere is found before anything is written.
    if (const auto verdict = Run("PRAGMA quick_check(1)"); verdict != "ok") {
        throw Platform::DamagedFileError(_file, fmt::format("is damaged: {}", verdict.value_or("no verdict")));
    }
}

void Database::Check(int status) const {
    switch (status & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        throw Platform::DamagedFileError(_file, fmt::format("is damaged: {}", sqlite3_errmsg(_connection.get())));
    case SQLITE_IOERR:
        if (status == SQLITE_IOERR_SHORT_READ) {
            throw Platform::DamagedFileError(_file, fmt::format("is damaged: {}", sqlite3_errmsg(_connection.get())));
        }
        break;
    case SQLITE_READONLY:
        throw Platform::DamagedFileError(_file, fmt::format("is read-only: {}", sqlite3_errmsg(_connection.get())),
                                         /*isReadOnly=*/true);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw HeldDatabaseError(fmt::format("{} is held by another program, which did not let it go in {} s",
                                            _file.string(), BusyTimeoutMs / 1000));
    default: break;
    }
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        throw Platform::IoError(
            fmt::format("The backend's database failed: {} ({})", sqlite3_errmsg(_connection.get()), _file.string()));
    }
}

} // namespace Duskmere::Backend
