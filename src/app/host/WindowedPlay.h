#pragma once

namespace Duskmere {

struct HostOptions;

/// Opens the window and plays, in real time, until the player closes it.
void PlayInWindow(const HostOptions& options);

} // namespace Duskmere
