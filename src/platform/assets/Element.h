#pragma once

#include "platform/core/SourceLocation.h"

#include <optional>
#include <vector>

namespace Platform {

struct Attribute {
    std::string Name;
    std::string Value;
    SourceLocation Where;
};

/// A piece of an asset file that remembers where each of its parts was written, also once includes are merged in.
struct Element {
    std::string Name;
    SourceLocation Where;
    std::vector<Attribute> Attributes;
    std::string Text;
    std::vector<Element> Children;

    /// Throws `AssetError` with the line of the fault.
    static Element Parse(std::string xml, std::string fileName);

    bool IsNode() const { return Name == "Node"; }

    /// Stands for a field of its parent, not for a node, a component or an item.
    bool IsField() const { return Name.front() >= 'a' && Name.front() <= 'z'; }

    const Attribute* Find(std::string_view attribute) const;
    const Attribute& Require(std::string_view attribute) const;
    std::string ValueOf(std::string_view attribute) const;
    std::optional<Attribute> Take(std::string_view attribute);

    /// Replaces the attribute, or the field element, of that name.
    void Set(Attribute attribute);
};

} // namespace Platform
