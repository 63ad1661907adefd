#pragma once

#include "databinding/Namespaces.h"
#include "foundation/Namespaces.h"

namespace Duskmere {
using namespace Brindle::DataBinding;
}
