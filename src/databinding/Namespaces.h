#pragma once

namespace Platform {}

namespace Brindle::DataBinding {
using namespace Platform;
}
