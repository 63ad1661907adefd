#pragma once

#include "databinding/Namespaces.h"
#include "platform/assets/AssetCheck.h"
#include "platform/reflection/Type.h"
#include "platform/scene/Node.h"

namespace Brindle::DataBinding {

/// Resolves the binding paths of a stored template against the described types, where a typo would otherwise go
/// unnoticed until its screen opens. A null type is one that cannot be known, and lets every path pass.
class BindingChecker {
public:
    /// Reports faults as those of `subject`, and knows no source type yet.
    BindingChecker(AssetCheck& check, const Component& subject) : _check(check), _subject(subject) {}

    void Report(const std::string& fault) const;

    /// The registered type of that name; `RequireType` reports a missing one.
    const Type* FindType(const std::string& name) const;
    const Type* RequireType(const std::string& name) const;

    /// The declared type of the property at `path` in the source. A path that leads nowhere is reported.
    const Type* TypeAt(const std::string& path) const;

    /// The declared type of the items of the collection at `path`.
    const Type* ItemTypeAt(const std::string& path) const;

    /// Checks every binder of the data context on that node against a source of that type.
    void CheckContext(const Node& contextNode, const Type* sourceType) const;

private:
    BindingChecker(const BindingChecker& outer, const Component& subject, const Node& contextNode,
                   const Type& sourceType);

    const Member* FindInFamily(const Type& type, std::string_view propertyName) const;
    bool IsInside(const Node& contextNode) const;

    AssetCheck& _check;
    const Component& _subject;
    const BindingChecker* _outer = nullptr;
    const Node* _contextNode = nullptr;
    const Type* _sourceType = nullptr;
};

} // namespace Brindle::DataBinding
