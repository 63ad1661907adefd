/*
 * Demangles a type's name and strips its scopes, for a key by way of its pointer type.
 */
#include "platform/reflection/TypeKey.h"

#include "platform/core/Text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform {

std::string TypeKey::Name() const {
    std::string name = ShortNameOf(PointerInfo);
    // PointerInfo describes T*, so the name ends in an asterisk, which is dropped.
    name.pop_back();
    return name;
}

std::string ShortNameOf(const std::type_info& info) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = ReplaceAll(readable ? readable.get() : info.name(), "(anonymous namespace)::", "");
    for (auto scope = name.find("::"); scope != std::string::npos; scope = name.find("::")) {
        // std::vector<a::B> becomes vector<a::B>, then vector<B>. With no delimiter in front, npos
        // + 1 wraps to 0.
        const auto start = name.find_last_of("<, (", scope) + 1;
        name.erase(start, scope + 2 - start);
    }
    return name;
}

} // namespace Platform
