#pragma once

#include "platform/json/Json.h"

#include <iosfwd>

namespace Duskmere::Driving {

class Session;
struct SessionOptions;

/// "scene", "views", "popups", "texts" and "targets".
Platform::Json ReportState(Session& session);

/// The newest scene, and the topmost of its views and popups: "Game/MapView/EnergyPopup".
std::string ShownScreen(Session& session);

/// "frames", "update_ms", "slow_frames", "longest_hold_frames", "holds", "incomplete_frames_shown", "nodes" and
/// "objects".
Platform::Json ReportStats(Session& session);

/// Prints every fault of the assets and of the content, a line each as "file:line: what", and is true when there is
/// none. A fault costs only itself: the rest are still found.
bool PrintAssetFaults(const SessionOptions& options, std::ostream& out);

} // namespace Duskmere::Driving
