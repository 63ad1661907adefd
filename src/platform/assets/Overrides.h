#pragma once

#include "platform/assets/Element.h"

namespace Platform {

class Type;
class TypeRegistry;

/// Lays what is written inside a `Use` over the file that it includes.
class Overrides {
public:
    explicit Overrides(const TypeRegistry& types);

    void Apply(Element& target, Element changes) const;

    /// Moves the attributes that belong to a shorthand component from a node's element to that component's.
    void SpellOutShorthands(Element& node) const;

private:
    void ApplyToNode(Element& node, Element changes) const;
    void ApplyToDescendant(Element& root, Element changes) const;
    void ApplyToObject(Element& object, Element changes) const;

    const TypeRegistry& _types;
    std::vector<const Type*> _shorthands;
};

} // namespace Platform
