/*
 * Splits dotted paths into the object that holds the last property and that property's name.
 * GetBindingObject walks all but the last segment, and GetPropertyName returns the one left over,
 * so callers use the two together on the same path.
 */
#include "databinding/bindings/BindingPaths.h"

#include "databinding/Arguments.h"
#include "databinding/bindings/PropertyAccessor.h"
#include "platform/core/Log.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

namespace {

constexpr std::string_view MissingProperty = "Failed to find property {0} in {1}";

} // namespace

Value BindingUtility::GetBindingObject(const Value& object, std::string_view path) {
    RequireArgument(!object.IsNull(), "obj is null");
    RequireArgument(!path.empty(), "path is null");
    const std::size_t lastSeparator = path.rfind(PathSeperatorChar);
    if (lastSeparator == std::string_view::npos) {
        // A path without a dot names a property of the object itself.
        return object;
    }
    Value current = object;
    const Type* type = object.GetType();
    // For "Reward.Item.Amount" the loop reads Reward and then Item; Amount is left for the caller
    // to look up.
    for (const std::string& segment : Split(path.substr(0, lastSeparator), PathSeperatorChar)) {
        const Member* property = type->FindProperty(segment);
        if (!property) {
            throw ArgumentError(Format(MissingProperty, path, object));
        }
        current = property->Get(current);
        // The walk ends at the first null, so an unknown segment beyond it goes unnoticed.
        if (!current) {
            return {};
        }
        // A property declared as Value says nothing about its content, so the next lookup uses the
        // run-time type instead.
        type = property->ValueType() == TypeOf<Value>() ? current.GetType() : &property->ValueType();
    }
    return current;
}

std::string BindingUtility::GetPropertyName(std::string_view path) {
    RequireArgument(!path.empty(), "path is null");
    // Without a dot rfind gives npos, and adding 1 wraps to 0, so the whole path is returned. In
    // "Reward.Amount" the dot is at 6 and the name starts at 7.
    return std::string(path.substr(path.rfind(PathSeperatorChar) + 1));
}

Value BindingUtility::GetPropertyValue(const Value& object, std::string_view propertyName) {
    RequireArgument(!object.IsNull(), "obj is null");
    RequireArgument(!propertyName.empty(), "propertyName is null");
    if (const auto property = PropertyAccessor::Find(object, propertyName)) {
        return property.GetValue();
    }
    Log::Error(Format(MissingProperty, propertyName, *object.GetType()));
    return {};
}

} // namespace Brindle::DataBinding
