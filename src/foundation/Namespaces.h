#pragma once

/// Each root namespace sees the ones it stands on, so that game code reads without qualifiers.
namespace Platform {}

namespace Tolvane::EventBus::Domain {
using namespace Platform;
}

namespace Tolvane::Weyrholt::Client {
using namespace Tolvane::EventBus::Domain;
}

namespace Duskmere {
using namespace Tolvane::Weyrholt::Client;
}
