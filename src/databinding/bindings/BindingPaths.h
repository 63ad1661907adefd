#pragma once

#include "databinding/Namespaces.h"
#include "platform/reflection/Value.h"

namespace Brindle::DataBinding {

/// Dotted paths, such as "Reward.Amount".
namespace BindingUtility {

constexpr char PathSeperatorChar = '.';

/// What `path` less its last segment leads to; null when something on the way is absent. Each segment after the first
/// is looked up on the declared type of the one before, if that has one, and an unknown one throws `ArgumentError`.
Value GetBindingObject(const Value& object, std::string_view path);

/// The last segment.
std::string GetPropertyName(std::string_view path);

/// An unknown property is logged and reads as null.
Value GetPropertyValue(const Value& object, std::string_view propertyName);

} // namespace BindingUtility

} // namespace Brindle::DataBinding
