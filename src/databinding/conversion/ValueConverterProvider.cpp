/*
 * Chooses converters for bindings from two separate tables, one by name and one by an ordered pair
 * of types. For a pair, `MatchConverter` first asks whether any conversion is needed, then
 * `FindConverter` tries the registered converters before the default one. The tables share
 * ownership of their converters, so one that a caller has fetched outlives its removal.
 */
#include "databinding/conversion/ValueConverterProvider.h"

#include "databinding/Arguments.h"
#include "databinding/conversion/DefaultConverter.h"
#include "databinding/conversion/ImplicitConverter.h"
#include "platform/core/Log.h"
#include "platform/reflection/Type.h"

namespace Brindle::DataBinding {

namespace {

// Equal types need no conversion, and `MatchConverter` returns before any lookup for a type that
// is assignable to itself, so such an entry would be pointless.
void RequireDifferent(const Type& sourceType, const Type& targetType) {
    if (sourceType == targetType) {
        throw ArgumentError("source type and the target type must be different");
    }
}

} // namespace

// Passes `*this` because `Instance()` may still be constructing its static here, and calling it
// again from within would re-enter that initialization.
ValueConverterProvider::ValueConverterProvider() : _defaultConverter(std::make_shared<DefaultConverter>()) {
    ImplicitConverter::RegisterAll(*this);
}

ValueConverterProvider& ValueConverterProvider::Instance() {
    static ValueConverterProvider instance;
    return instance;
}

bool ValueConverterProvider::AddNamedConverter(const std::string& name, Converter converter) {
    RequireArgument(!name.empty(), "name");
    RequireArgument(converter != nullptr, "converter");
    // The earlier converter stays. The caller must remember a false result and not remove the name
    // later, as removal goes by name alone and does not check whose converter it is.
    if (_nameDictionary.Contains(name)) {
        Log::Error(Format("Converter {0} is already added", name));
        return false;
    }
    _nameDictionary.Add(name, std::move(converter));
    return true;
}

void ValueConverterProvider::RemoveNamedConverter(const std::string& name) {
    RequireArgument(!name.empty(), "name");
    if (!_nameDictionary.Remove(name)) {
        Log::Error(Format("Converter {0} is not exist", name));
    }
}

ValueConverterProvider::Converter ValueConverterProvider::GetNamedConverter(const std::string& name) const {
    const Converter* converter = _nameDictionary.Find(name);
    return converter ? *converter : nullptr;
}

void ValueConverterProvider::AddConverter(const Type& sourceType, const Type& targetType, Converter converter) {
    RequireArgument(converter != nullptr, "converter");
    RequireDifferent(sourceType, targetType);
    // The key is the addresses of the two `Type` objects in order, so (`Vector2`, `Vector3`) and
    // (`Vector3`, `Vector2`) are separate entries.
    if (_typeDictionary.ContainsKey(&sourceType, &targetType)) {
        Log::Error(Format("Converter ({0}, {1}) already exist", sourceType, targetType));
        return;
    }
    _typeDictionary.Add(&sourceType, &targetType, std::move(converter));
}

void ValueConverterProvider::RemoveConverter(const Type& sourceType, const Type& targetType) {
    RequireDifferent(sourceType, targetType);
    if (!_typeDictionary.Remove(&sourceType, &targetType)) {
        Log::Error(Format("Converter ({0}, {1}) not exist", sourceType, targetType));
    }
}

ValueConverterProvider::Converter ValueConverterProvider::GetConverter(const Type& sourceType,
                                                                       const Type& targetType) const {
    const Converter* converter = _typeDictionary.TryGetValue(&sourceType, &targetType);
    return converter ? *converter : nullptr;
}

// A null result alone does not tell a caller whether the value can be assigned directly or cannot
// be converted; `CanMatch` tells the two apart from a real match without logging.
ValueConverterProvider::Converter ValueConverterProvider::MatchConverter(const Type& sourceType,
                                                                         const Type& targetType) const {
    if (targetType.IsAssignableFrom(sourceType)) {
        return nullptr;
    }
    Converter converter = FindConverter(sourceType, targetType);
    if (!converter) {
        Log::Error(Format("Failed to find the converter. sourceType={0}, targetType={1}", sourceType, targetType));
    }
    return converter;
}

bool ValueConverterProvider::CanMatch(const Type& sourceType, const Type& targetType) const {
    return targetType.IsAssignableFrom(sourceType) || FindConverter(sourceType, targetType);
}

ValueConverterProvider::Converter ValueConverterProvider::FindConverter(const Type& sourceType,
                                                                        const Type& targetType) const {
    // A registered converter overrides the default for its pair. `Vector2` to `Vector3` is found
    // here, `Vector2` to a string falls to the default, which takes any source for a text, and
    // `Vector2` to `int` gives null.
    if (Converter registered = GetConverter(sourceType, targetType)) {
        return registered;
    }
    return DefaultConverter::IsSupported(sourceType, targetType) ? _defaultConverter : nullptr;
}

} // namespace Brindle::DataBinding
