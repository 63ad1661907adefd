/*
 * Wraps SQLite's default file system in one named `faulty`, so that database calls can be made to
 * fail on demand. While the fault injector is on, `FaultyVfsName` registers it on first use.
 * SQLite then opens files through `Open`, which puts the default system's file behind its own and
 * hands out `Methods`. Reads, writes, syncs and file locks first ask `InjectedStatus`, and a
 * chosen fault is returned without touching the real file. The other functions forward straight to
 * the wrapped file or to `Default`.
 */
#include "backend/FaultyVfs.h"

#include "platform/core/Faults.h"

#include <sqlite3.h>

#include <mutex>

namespace Duskmere::Backend {
namespace {

namespace Faults = Platform::Faults;

/// A file of the wrapping system: the default system's own file lies right behind it.
struct FaultyFile {
    // Must stay the first member: SQLite hands back a `sqlite3_file*`, which is cast to
    // `FaultyFile*`.
    sqlite3_file Base;
    sqlite3_file* Real;
};

// Set in `Register` before SQLite can reach the functions below, so they use it without a null
// check.
sqlite3_vfs* Default = nullptr;

sqlite3_file* RealOf(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file)->Real;
}

/// The status with which the call fails, or `SQLITE_OK`.
int InjectedStatus(const char* call, int ioError) {
    switch (Faults::DatabaseCallFault(call)) {
    case Faults::DatabaseFault::None: return SQLITE_OK;
    // Each caller passes its own code, so a failed read reports `SQLITE_IOERR_READ` and a failed
    // sync `SQLITE_IOERR_FSYNC`.
    case Faults::DatabaseFault::IoError: return ioError;
    case Faults::DatabaseFault::Full: return SQLITE_FULL;
    case Faults::DatabaseFault::Busy: return SQLITE_BUSY;
    }
    return SQLITE_OK;
}

// Closes only the wrapped file; the memory of both belongs to SQLite, which allocated it.
int Close(sqlite3_file* file) {
    return RealOf(file)->pMethods->xClose(RealOf(file));
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    const int status = InjectedStatus("read", SQLITE_IOERR_READ);
    return status != SQLITE_OK ? status : RealOf(file)->pMethods->xRead(RealOf(file), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    const int status = InjectedStatus("write", SQLITE_IOERR_WRITE);
    return status != SQLITE_OK ? status : RealOf(file)->pMethods->xWrite(RealOf(file), buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return RealOf(file)->pMethods->xTruncate(RealOf(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    const int status = InjectedStatus("sync", SQLITE_IOERR_FSYNC);
    return status != SQLITE_OK ? status : RealOf(file)->pMethods->xSync(RealOf(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return RealOf(file)->pMethods->xFileSize(RealOf(file), size);
}

int Lock(sqlite3_file* file, int level) {
    const int status = InjectedStatus("lock", SQLITE_IOERR_LOCK);
    return status != SQLITE_OK ? status : RealOf(file)->pMethods->xLock(RealOf(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return RealOf(file)->pMethods->xUnlock(RealOf(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* isReserved) {
    return RealOf(file)->pMethods->xCheckReservedLock(RealOf(file), isReserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    return RealOf(file)->pMethods->xFileControl(RealOf(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return RealOf(file)->pMethods->xSectorSize(RealOf(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return RealOf(file)->pMethods->xDeviceCharacteristics(RealOf(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int isExtending, void volatile** mapped) {
    return RealOf(file)->pMethods->xShmMap(RealOf(file), region, size, isExtending, mapped);
}

// The shared-memory locks of WAL mode do not ask the injector; only `Lock` does.
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return RealOf(file)->pMethods->xShmLock(RealOf(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    RealOf(file)->pMethods->xShmBarrier(RealOf(file));
}

int ShmUnmap(sqlite3_file* file, int shouldDelete) {
    return RealOf(file)->pMethods->xShmUnmap(RealOf(file), shouldDelete);
}

// Memory mapping is left out, so that every read passes `Read`.
const sqlite3_io_methods Methods{
    .iVersion = 2,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int Open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* faulty = reinterpret_cast<FaultyFile*>(file);
    // SQLite allocated `szOsFile` bytes for this file, enough for both parts. With 8-byte pointers
    // `FaultyFile` takes 16 bytes, so the real file begins at offset 16.
    faulty->Real = reinterpret_cast<sqlite3_file*>(faulty + 1);
    const int status = Default->xOpen(Default, name, faulty->Real, flags, outFlags);
    // SQLite calls `xClose` even after a failed open if `pMethods` is set. Following the real file
    // here means that it is closed just when the default system asks for it, and that `Close` does
    // not go through a null table.
    faulty->Base.pMethods = faulty->Real->pMethods ? &Methods : nullptr;
    return status;
}

int Delete(sqlite3_vfs* /*vfs*/, const char* name, int syncsFolder) {
    return Default->xDelete(Default, name, syncsFolder);
}

int Access(sqlite3_vfs* /*vfs*/, const char* name, int flags, int* result) {
    return Default->xAccess(Default, name, flags, result);
}

int FullPathname(sqlite3_vfs* /*vfs*/, const char* name, int size, char* result) {
    return Default->xFullPathname(Default, name, size, result);
}

int Randomness(sqlite3_vfs* /*vfs*/, int size, char* result) {
    return Default->xRandomness(Default, size, result);
}

int Sleep(sqlite3_vfs* /*vfs*/, int microseconds) {
    return Default->xSleep(Default, microseconds);
}

int CurrentTime(sqlite3_vfs* /*vfs*/, double* now) {
    return Default->xCurrentTime(Default, now);
}

int LastError(sqlite3_vfs* /*vfs*/, int size, char* text) {
    return Default->xGetLastError(Default, size, text);
}

int CurrentTimeInt64(sqlite3_vfs* /*vfs*/, sqlite3_int64* now) {
    return Default->xCurrentTimeInt64(Default, now);
}

constexpr const char* Name = "faulty";

void Register() {
    // Must come first, as the sizes below are read from it.
    Default = sqlite3_vfs_find(nullptr);
    // SQLite keeps the pointer and links the object into its list through `pNext`, so it is static
    // and not const.
    static sqlite3_vfs vfs{
        .iVersion = 2,
        .szOsFile = static_cast<int>(sizeof(FaultyFile)) + Default->szOsFile,
        .mxPathname = Default->mxPathname,
        .pNext = nullptr,
        .zName = Name,
        .pAppData = nullptr,
        .xOpen = Open,
        .xDelete = Delete,
        .xAccess = Access,
        .xFullPathname = FullPathname,
        .xDlOpen = nullptr,
        .xDlError = nullptr,
        .xDlSym = nullptr,
        .xDlClose = nullptr,
        .xRandomness = Randomness,
        .xSleep = Sleep,
        .xCurrentTime = CurrentTime,
        .xGetLastError = LastError,
        .xCurrentTimeInt64 = CurrentTimeInt64,
    };
    // Not made the default, so connections that name no file system are unaffected.
    sqlite3_vfs_register(&vfs, /*makeDflt=*/0);
}

} // namespace

const char* FaultyVfsName() {
    if (!Faults::IsOn()) {
        return nullptr;
    }
    static std::once_flag registered;
    // Threads that arrive during the first registration wait for it, so the name is returned only
    // after the registration has run.
    std::call_once(registered, Register);
    return Name;
}

} // namespace Duskmere::Backend
