#pragma once

#include "platform/core/Errors.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace Duskmere::Backend {

/// Another connection or program held the database for longer than the busy wait.
class HeldDatabaseError final : public Platform::IoError {
public:
    using IoError::IoError;
};

/// One SQLite connection, for one thread at a time. Values reach a statement only as bound parameters.
/// Failures are `IoError`s; a file that is damaged or read-only is a `DamagedFileError`, found at the opening where it
/// can be, and never written; a database held past the busy wait is a `HeldDatabaseError`, so that a reply can say so.
class Database {
public:
    using Parameters = std::initializer_list<std::string_view>;

    Database(const std::filesystem::path& file, const char* schema);

    /// Runs one statement and gives the first column of its first row, if it has one.
    std::optional<std::string> Run(const char* sql, Parameters parameters = {});

    /// When this returns, all of the work is on disk; when it throws, none is.
    void InTransaction(const std::function<void()>& work);

    /// Throws `DamagedFileError` when the file was taken away, replaced or cut short since it was opened. SQLite would
    /// go on with the file it holds open, which is no longer the one that the next start reads.
    void RefuseIfDisplaced();

private:
    void Open();
    void CheckIntegrity();
    void Prepare(const char* schema);
    void Check(int status) const;

    void NoteIdentity();
    std::optional<std::string> FindDisplacement();

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    // Of the file that was opened. Nothing here makes the file smaller, so a smaller one was cut short.
    std::uint64_t _device = 0;
    std::uint64_t _inode = 0;
    std::uint64_t _largestSize = 0;
};

} // namespace Duskmere::Backend
