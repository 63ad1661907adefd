#pragma once

namespace Duskmere::Backend {

/// The name of a SQLite file system that passes every call to the default one, but fails the reads, writes, syncs and
/// locks that the fault injector chooses. Null, for the default, while the injector is off.
const char* FaultyVfsName();

} // namespace Duskmere::Backend
