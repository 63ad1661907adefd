#pragma once

#include "databinding/conversion/IValueConverter.h"

namespace Brindle::DataBinding {

class ValueConverterProvider;

/// One of the natural conversions between the platform's vectors and colours. Null converts to zero.
class ImplicitConverter final : public Object, public IValueConverter {
public:
    using Operation = Value (*)(const Value& value);

    ImplicitConverter(Operation convert, Operation convertBack) : _convert(convert), _convertBack(convertBack) {}

    static void RegisterAll(ValueConverterProvider& provider);

    Value Convert(const Value& value, const Type& targetType) override;
    Value ConvertBack(const Value& value, const Type& targetType) override;

private:
    Operation _convert;
    Operation _convertBack;
};

} // namespace Brindle::DataBinding
