#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

/// Tells types apart by its address. Unlike `Type`, it can be had for a class that is only declared.
struct TypeKey {
    const std::type_info& PointerInfo;

    std::string Name() const;
};

template <class T>
inline constexpr TypeKey KeyOf{typeid(T*)};

/// A class's name as written in code, without namespaces.
std::string ShortNameOf(const std::type_info& info);

} // namespace Platform
