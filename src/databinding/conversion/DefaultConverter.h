#pragma once

#include "databinding/conversion/IValueConverter.h"

namespace Brindle::DataBinding {

/// Converts among numbers, truth values, enumerations and texts, and anything into a text. A value that does not fit
/// or parse throws.
class DefaultConverter final : public Object, public IValueConverter {
public:
    static bool IsSupported(const Type& sourceType, const Type& targetType);

    Value Convert(const Value& value, const Type& targetType) override;
    Value ConvertBack(const Value& value, const Type& targetType) override { return Convert(value, targetType); }
};

} // namespace Brindle::DataBinding
