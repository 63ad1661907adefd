#pragma once

#include "platform/reflection/TypeBuilder.h"

namespace Platform {

/// Describes a widget's value as a property under its setter's name, for binders and clips, and as a field named
/// `dataName` that goes through the setter, for asset files.
template <auto Getter, auto Setter, class T>
void DescribeValueAndField(TypeBuilder<T>& type, std::string_view dataName) {
    type.template Property<Getter, Setter>();
    type.template Field<Getter, Setter>(dataName);
}

} // namespace Platform
