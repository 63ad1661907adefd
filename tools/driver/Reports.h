#pragma once

#include "platform/json/Json.h"

namespace Duskmere::Driving {

class Session;

/// "scene", "views", "popups", "texts" and "targets".
Platform::Json ReportState(Session& session);

/// The newest scene, and the topmost of its views and popups: "Game/MapView/EnergyPopup".
std::string ShownScreen(Session& session);

/// "frames", "update_ms", "slow_frames", "longest_hold_frames", "holds", "incomplete_frames_shown", "nodes" and
/// "objects".
Platform::Json ReportStats(Session& session);

} // namespace Duskmere::Driving
