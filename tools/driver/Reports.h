#pragma once

#include "platform/json/Json.h"

namespace Duskmere::Driving {

class Session;

/// "scene", "views", "popups", "texts" and "targets".
Platform::Json ReportState(Session& session);

/// "frames", "update_ms", "nodes" and "objects".
Platform::Json ReportStats(Session& session);

} // namespace Duskmere::Driving
