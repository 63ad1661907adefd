#pragma once

#include "databinding/Namespaces.h"
#include "platform/reflection/Value.h"

namespace Brindle::DataBinding {

/// Turns a source's value into one that a target can take, and back. Null is a valid value. A converter is an `Object`.
class IValueConverter {
public:
    virtual ~IValueConverter() = default;
    virtual Value Convert(const Value& value, const Type& targetType) = 0;

    /// `targetType` is the type of the source's property.
    virtual Value ConvertBack(const Value& value, const Type& targetType) = 0;
};

} // namespace Brindle::DataBinding
