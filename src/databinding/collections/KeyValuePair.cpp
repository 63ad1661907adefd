/*
 * Describes both halves of a pair as properties and formats the pair as text, such as [a, 1].
 */
#include "databinding/collections/KeyValuePair.h"

#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void KeyValuePair::Describe(TypeBuilder<KeyValuePair>& type) {
    type.Properties<&KeyValuePair::Key, &KeyValuePair::Value>();
}

std::string KeyValuePair::ToString() const {
    return Format("[{0}, {1}]", Key, Value);
}

} // namespace Brindle::DataBinding
