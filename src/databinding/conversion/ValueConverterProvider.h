#pragma once

#include "databinding/collections/MultiKeyDictionary.h"
#include "databinding/conversion/IValueConverter.h"

namespace Brindle::DataBinding {

/// Finds the converter for a pair of types, or by name. A second converter for a name or a pair is logged and refused.
class ValueConverterProvider {
public:
    using Converter = std::shared_ptr<IValueConverter>;

    /// Starts with the implicit conversions.
    ValueConverterProvider();

    /// The one that bindings use.
    static ValueConverterProvider& Instance();

    const Converter& GetDefaultConverter() const { return _defaultConverter; }

    /// Says whether it was taken.
    bool AddNamedConverter(const std::string& name, Converter converter);
    void RemoveNamedConverter(const std::string& name);
    Converter GetNamedConverter(const std::string& name) const;

    void AddConverter(const Type& sourceType, const Type& targetType, Converter converter);
    void RemoveConverter(const Type& sourceType, const Type& targetType);
    Converter GetConverter(const Type& sourceType, const Type& targetType) const;

    /// Null where the target takes the value as it is, and also, with a logged error, where nothing fits.
    Converter MatchConverter(const Type& sourceType, const Type& targetType) const;
    bool CanMatch(const Type& sourceType, const Type& targetType) const;

private:
    Converter FindConverter(const Type& sourceType, const Type& targetType) const;

    OrderedMap<std::string, Converter> _nameDictionary;
    MultiKeyDictionary<const Type*, const Type*, Converter> _typeDictionary;
    Converter _defaultConverter;
};

} // namespace Brindle::DataBinding
