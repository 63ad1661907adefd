/*
 * Declares the single call that adds the data binding library's types to a given registry.
 */
#pragma once

#include "databinding/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace Brindle::DataBinding {

void RegisterDataBindingTypes(TypeRegistry& types);

} // namespace Brindle::DataBinding
