#pragma once

#include "platform/reflection/TypeBuilder.h"

namespace Platform {

/// Describes a widget's value as a property under its setter's name and under `dataName`, the form that binders and
/// clips use.
template <auto Getter, auto Setter, class T>
void DescribeValue(TypeBuilder<T>& type, std::string_view dataName) {
    type.template Property<Getter, Setter>();
    type.template Property<Getter, Setter>(dataName);
}

/// The same, and as a field that goes through the setter.
template <auto Getter, auto Setter, class T>
void DescribeValueAndField(TypeBuilder<T>& type, std::string_view dataName) {
    DescribeValue<Getter, Setter>(type, dataName);
    type.template Field<Getter, Setter>(dataName);
}

} // namespace Platform
