/*
 * Reads, appends to and replaces whole files through POSIX calls, and turns their failures into
 * `IoError` with the reason from `errno`. `OpenFile` owns a descriptor for the length of one
 * operation. Before the real call, most steps ask the fault injector whether to fail. A
 * replacement writes and syncs a draft, renames it over the target and syncs the folder; in
 * another order, a crash could leave a partial file under the real name.
 */
#include "platform/device/Files.h"

#include "platform/core/Errors.h"
#include "platform/core/Faults.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Takes the reason from `errno`, so nothing that may change it can come between the failed call
// and this one.
[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
    const std::string reason = std::generic_category().message(errno);
    throw IoError(fmt::format("Could not {} {}: {}", action, path.string(), reason));
}

/// Whether the injector chose this operation to fail, with the reason in `errno` as the system would give it.
bool IsInjectedFault(Faults::FileOperation operation, const fs::path& path) {
    const int fault = Faults::FileFault(operation, path.native());
    errno = fault != 0 ? fault : errno;
    return fault != 0;
}

class OpenFile {
public:
    // The owner-only mode counts only when the call creates the file; an existing one keeps its
    // permissions. If opening fails, the constructor throws and the destructor does not run, so no
    // invalid descriptor is closed.
    OpenFile(fs::path path, int flags)
        : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        if (_descriptor < 0) {
            Fail("open", _path);
        }
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() const {
        if (IsInjectedFault(Faults::FileOperation::Read, _path)) {
            Fail("read", _path);
        }
        std::string content;
        std::array<char, 16384> buffer;
        // A count of zero is the end of the file and ends the loop. The macro repeats a call that
        // a signal interrupted.
        while (const ssize_t count = TEMP_FAILURE_RETRY(read(_descriptor, buffer.data(), buffer.size()))) {
            if (count < 0) {
                Fail("read", _path);
            }
            content.append(buffer.data(), count);
        }
        return content;
    }

    void Write(std::string_view content) const {
        if (IsInjectedFault(Faults::FileOperation::Write, _path)) {
            Fail("write", _path);
        }
        while (!content.empty()) {
            // The system may take fewer bytes than offered: if 4 of 10 are written, the next round
            // offers the other 6.
            const ssize_t count = TEMP_FAILURE_RETRY(write(_descriptor, content.data(), content.size()));
            if (count < 0) {
                Fail("write", _path);
            }
            content.remove_prefix(count);
        }
    }

    void Commit() const {
        if (IsInjectedFault(Faults::FileOperation::Write, _path) || fsync(_descriptor) != 0) {
            Fail("write", _path);
        }
    }

private:
    // Declared before `_descriptor`, whose initialiser opens this path.
    fs::path _path;
    int _descriptor;
};

fs::path FolderOf(const fs::path& file) {
    // A bare name such as "a.json" has an empty parent, which cannot be opened, so the current
    // folder stands in.
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

void MakeFolderOf(const fs::path& file) {
    if (IsInjectedFault(Faults::FileOperation::MakeFolder, file)) {
        Fail("make the folder of", file);
    }
    // Dropped here, because opening the file in a folder that is still missing fails next and
    // reports the trouble.
    std::error_code reportedByOpen;
    fs::create_directories(FolderOf(file), reportedByOpen);
}

/// A draft that could not be finished would only take up the room that was missing.
void WriteDraft(const fs::path& draft, std::string_view content) {
    // Opened outside the `try`, so a draft that could not be opened is not unlinked.
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    try {
        file.Write(content);
        file.Commit();
    } catch (const IoError&) {
        unlink(draft.c_str());
        throw;
    }
}

} // namespace

// The base is initialised first, so the message is built before `file` is moved from.
DamagedFileError::DamagedFileError(fs::path file, std::string_view reason, bool isReadOnly)
    : IoError(fmt::format("{} {}", file.string(), reason)), _file(std::move(file)), _isReadOnly(isReadOnly) {}

bool IsWritableByOwner(const fs::path& path) {
    std::error_code error;
    const fs::perms permissions = fs::status(path, error).permissions();
    // When the permissions cannot be read, as for a missing file, the answer is yes.
    return error || (permissions & fs::perms::owner_write) != fs::perms::none;
}

std::string ReadFile(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::optional<std::string> ReadFileIfPresent(const fs::path& path) {
    // Only ENOENT counts as absent. Any other trouble, such as a folder that may not be searched,
    // goes on to `ReadFile`.
    if (access(path.c_str(), F_OK) != 0 && errno == ENOENT) {
        return std::nullopt;
    }
    return ReadFile(path);
}

void WriteFileAtomically(const fs::path& path, std::string_view content) {
    MakeFolderOf(path);
    // Lies beside the target because a rename cannot cross file systems.
    const fs::path draft = path.string() + ".tmp";
    WriteDraft(draft, content);
    if (IsInjectedFault(Faults::FileOperation::Rename, path) || std::rename(draft.c_str(), path.c_str()) != 0) {
        // Kept aside because `unlink` may overwrite `errno` before `Fail` reads it.
        const int reason = errno;
        unlink(draft.c_str());
        errno = reason;
        Fail("replace", path);
    }
    // Until its folder is synced, the rename may still be lost with the power.
    OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY).Commit();
}

void AppendToFile(const fs::path& path, std::string_view content) {
    MakeFolderOf(path);
    // Not synced, so the new text can be lost with the power, and a failure midway can leave part
    // of it.
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(content);
}

} // namespace Platform
