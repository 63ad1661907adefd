/*
 * Follows binding paths through declared types and reports segments that match no property.
 * CheckContext gives each binder of a data context its own nested checker, which holds the source
 * type that TypeAt starts from. A null result means either an unknown type or a fault already
 * reported, so callers can stop without a report of their own.
 */
#include "databinding/checking/BindingChecker.h"

#include "databinding/binders/Binder.h"
#include "databinding/bindings/BindingPaths.h"
#include "databinding/collections/ObservableCollection.h"
#include "databinding/contexts/ContextLookup.h"
#include "databinding/contexts/ProxyDataContext.h"
#include "platform/reflection/TypeRegistry.h"

namespace Brindle::DataBinding {

namespace {

// A property declared as Value or Object says nothing about what it will hold, so the walk ends
// there: if 'a' is an Object, the rest of 'a.b.c' passes unchecked.
const Type* Known(const Type& type) {
    return type == TypeOf<Value>() || type == TypeOf<Object>() ? nullptr : &type;
}

const Node& RootOf(const Node& node) {
    return node.Parent() ? RootOf(*node.Parent()) : node;
}

/// The node of the context that the binders on `node` end up in.
const Node* ContextNodeOf(const Node& node) {
    Handle<Component> context = BindingUtility::FindDataContext(node).As<Component>();
    if (const auto proxy = context.As<ProxyDataContext>()) {
        context = proxy->RealDataContext();
    }
    return context ? &context->GetNode() : nullptr;
}

} // namespace

BindingChecker::BindingChecker(const BindingChecker& outer, const Component& subject, const Node& contextNode,
                               const Type& sourceType)
    : _check(outer._check), _subject(subject), _outer(&outer), _contextNode(&contextNode), _sourceType(&sourceType) {}

void BindingChecker::Report(const std::string& fault) const {
    _check.Report(_subject.Origin(), Format("{0}: {1}", _subject.GetType(), fault));
}

const Type* BindingChecker::FindType(const std::string& name) const {
    return _check.Types().Find(name);
}

const Type* BindingChecker::RequireType(const std::string& name) const {
    const Type* type = FindType(name);
    if (!type) {
        Report(Format("no class named {0} is registered", name));
    }
    return type;
}

const Type* BindingChecker::TypeAt(const std::string& path) const {
    const std::vector<std::string> segments = Split(path, BindingUtility::PathSeperatorChar);
    const Type* type = path.empty() ? nullptr : _sourceType;
    for (std::size_t index = 0; type && index < segments.size(); ++index) {
        // In 'a.b.c', 'a' and 'c' may also be found on a subclass of the type reached, while 'b'
        // must be on the declared type itself.
        const bool isOnRunTimeType = index == 0 || index + 1 == segments.size();
        const Member* property =
            isOnRunTimeType ? FindInFamily(*type, segments[index]) : type->FindProperty(segments[index]);
        if (!property) {
            Report(Format("{0} has no property '{1}' (path '{2}')", *type, segments[index], path));
            return nullptr;
        }
        type = Known(property->ValueType());
    }
    return type;
}

const Type* BindingChecker::ItemTypeAt(const std::string& path) const {
    const Type* type = TypeAt(path);
    if (!type) {
        return nullptr;
    }
    const auto* marker = type->FindMarker<ItemTypeMarker>();
    // An explicit marker takes precedence over the item type that the type's own operations
    // supply. With neither, an untyped list is merely unknown, and anything else is reported.
    if (const TypeGetter itemType = marker ? marker->ItemType : type->Operations().ItemType) {
        return Known(itemType());
    }
    if (!type->Is(TypeOf<IUntypedList>())) {
        Report(Format("'{0}' is a {1}, not a collection", path, *type));
    }
    return nullptr;
}

void BindingChecker::CheckContext(const Node& contextNode, const Type* sourceType) const {
    const Node* context = ContextNodeOf(contextNode);
    // A context that this checker or an outer one is already checking is skipped, so nested checks
    // that lead back to it come to an end.
    if (!sourceType || !context || IsInside(*context)) {
        return;
    }
    for (const auto& binder : RootOf(contextNode).GetComponentsInChildren<Binder>(Inactive::Include)) {
        // Both sides are resolved through any proxy, so binders under a proxy count towards the
        // real context. Nodes are compared, not the context components.
        if (ContextNodeOf(binder->GetNode()) == context) {
            binder->CheckAgainst(BindingChecker(*this, *binder, *context, *sourceType));
        }
    }
}

const Member* BindingChecker::FindInFamily(const Type& type, std::string_view propertyName) const {
    if (const Member* own = type.FindProperty(propertyName)) {
        return own;
    }
    // The first subclass that has the property decides its type, even if others declare it
    // differently.
    for (const Type* subclass : _check.Types().SubclassesOf(type)) {
        if (const Member* property = subclass->FindProperty(propertyName)) {
            return property;
        }
    }
    return nullptr;
}

bool BindingChecker::IsInside(const Node& contextNode) const {
    return _contextNode == &contextNode || (_outer && _outer->IsInside(contextNode));
}

} // namespace Brindle::DataBinding
