#include "platform/assets/AssetBuilder.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/Node.h"

namespace Platform {
namespace {

/// Gives a failure of `action` the place of what was being read, unless it has a place already.
template <class Action>
auto At(const SourceLocation& where, Action action) {
    try {
        return action();
    } catch (const AssetError&) {
        // Calls of At nest, for a collection, its items and their fields. Passing this one on
        // unchanged keeps the innermost place, the nearest to the fault.
        throw;
    } catch (const std::exception& error) {
        throw AssetError(where, error.what());
    }
}

[[noreturn]] void RefuseField(const Type& type, const std::string& name, const SourceLocation& where) {
    std::vector<std::string> names;
    std::ranges::transform(type.Fields(), std::back_inserter(names), &Member::Name);
    throw AssetError(where, Format("{0} has no field '{1}'; it has {2}", type, name, Join(names, ", ")));
}

std::vector<const Element*> ItemsOf(const Element& source) {
    // These point into the source's children, so the source has to outlive the list and stay
    // unchanged.
    std::vector<const Element*> items;
    for (const Element& child : source.Children) {
        if (!child.IsField()) {
            items.push_back(&child);
        }
    }
    return items;
}

// FillField only looks for names it knows, so a misspelt one would be dropped silently. This runs
// before the first field is set. A child that is no field is content and needs a content field to
// go to.
void RefuseUnknownParts(const Element& source, const Type& type) {
    for (const Attribute& attribute : source.Attributes) {
        if (!type.FindField(attribute.Name)) {
            RefuseField(type, attribute.Name, attribute.Where);
        }
    }
    for (const Element& child : source.Children) {
        if (child.IsField() ? !type.FindField(child.Name) : !type.ContentField()) {
            RefuseField(type, child.Name, child.Where);
        }
    }
    if (!source.Text.empty() && !type.ContentField()) {
        throw AssetError(source.Where, Format("{0} takes no text", type));
    }
}

Handle<Node> FindNearest(Node& from, const std::string& name) {
    // Each round looks at the scope itself, then at everything beneath it, then widens to the
    // parent. A match in a closer subtree thus wins over one further out.
    for (Node* scope = &from; scope; scope = scope->Parent()) {
        if (Handle<Node> found = scope->Name() == name ? scope : scope->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

Node& FindReferredNode(Node& from, const std::string& path) {
    Handle<Node> node = &from;
    bool isFirst = true;
    // Only a name in first place is searched outwards; later ones must lie beneath the node
    // reached so far. "Panel/Label" finds the nearest Panel and then a Label below it. "../Panel"
    // looks for Panel only beneath the parent, and "./Panel" only beneath the start, since a dot
    // uses up the first place too.
    for (const std::string& name : Split(path, '/')) {
        if (name == "..") {
            node = node->Parent();
        } else if (name != ".") {
            node = isFirst ? FindNearest(*node, name) : node->FindDescendant(name);
        }
        // Also reached when ".." leads above the root.
        if (!node) {
            throw KeyNotFoundError(Format("There is no node '{0}'", path));
        }
        isFirst = false;
    }
    return *node;
}

/// The text that stands for the whole value, where the element is written that way.
const std::string* WholeText(const Element& source, const Type& type) {
    if (!source.Children.empty()) {
        return nullptr;
    }
    // A lone value attribute is shorthand for the text, unless the type has a field of that name,
    // which then receives it.
    if (source.Attributes.size() == 1 && source.Find("value") && !type.FindField("value")) {
        return &source.Find("value")->Value;
    }
    // An empty element counts as empty text only for a type that parses and has no fields; for
    // others it means an object or collection with nothing set. Text that is there belongs to the
    // content field if the type has one, and so is not the whole value.
    const bool takesText = source.Text.empty() ? type.CanParse() && type.Fields().empty() : !type.ContentField();
    return source.Attributes.empty() && takesText ? &source.Text : nullptr;
}

} // namespace

const Type* AssetBuilder::KindOf(const std::string& rootName, const TypeRegistry& types) {
    if (rootName == "Scene") {
        return &TypeOf<SceneAsset>();
    }
    const Type* type = types.Find(rootName);
    // A node or a component at the root stands for a template that contains it. Other names give
    // their own type.
    return type && (*type == TypeOf<Node>() || type->Is(TypeOf<Component>())) ? &TypeOf<Template>() : type;
}

std::shared_ptr<Asset> AssetBuilder::Build(const Element& root) {
    const Type* kind = KindOf(root.Name, _types);
    std::shared_ptr<Asset> asset;
    if (kind == &TypeOf<SceneAsset>()) {
        asset = std::make_shared<SceneAsset>(BuildTree(root));
    } else if (kind == &TypeOf<Template>()) {
        asset = std::make_shared<Template>(BuildTree(root));
    } else {
        // An unknown root name has a null kind and ends up here, where TypeNamedBy refuses it.
        // With no node given, the references in such an asset are looked up in the library.
        asset = CreateAndFill(root, TypeNamedBy(root, TypeOf<Asset>()), nullptr).As<std::shared_ptr<Asset>>();
    }
    asset->SetOrigin(root.Where);
    return asset;
}

std::shared_ptr<Node> AssetBuilder::BuildTree(const Element& root) {
    auto node = std::make_shared<Node>();
    std::vector<Unfilled> unfilled;
    if (root.IsNode() || root.Name == "Scene") {
        BuildNode(root, *node, unfilled);
    } else {
        // A component as root gets a node of its own, named after the component's class.
        node->SetName(root.Name);
        AddComponent(root, *node, unfilled);
    }
    // This second pass lets a component refer to nodes and components written after it. The
    // entries point into the root element and the new tree, both of which outlive the loop.
    for (const Unfilled& entry : unfilled) {
        Fill(entry.Component, *entry.Source, entry.Owner);
    }
    return node;
}

void AssetBuilder::BuildNode(const Element& source, Node& node, std::vector<Unfilled>& unfilled) {
    node.SetOrigin(source.Where);
    // The children are left out of this copy: they are nodes and components, and Fill would refuse
    // them as unknown parts. A node's own fields are therefore written as attributes or text.
    Fill(Box(&node), {source.Name, source.Where, source.Attributes, source.Text}, nullptr);
    for (const Element& child : source.Children) {
        if (child.IsNode()) {
            BuildNode(child, node.CreateChild(""), unfilled);
        } else if (source.IsNode()) {
            AddComponent(child, node, unfilled);
        } else {
            throw AssetError(child.Where, Format("A scene holds nodes, not <{0}>", child.Name));
        }
    }
}

void AssetBuilder::AddComponent(const Element& source, Node& node, std::vector<Unfilled>& unfilled) {
    const Value created = At(source.Where, [&] { return TypeNamedBy(source, TypeOf<Component>()).Create(); });
    const auto component = created.As<std::shared_ptr<Component>>();
    component->SetOrigin(source.Where);
    // Attached while its fields are still unset, so that references from other components can find
    // it in the second pass.
    node.AddComponent(component);
    unfilled.push_back({created, &source, &node});
}

void AssetBuilder::Fill(const Value& owner, const Element& source, Node* node) {
    const Type& type = *owner.GetType();
    RefuseUnknownParts(source, type);
    // Fields are set in the order in which the type lists them, not in the order of the file.
    for (const Member* field : type.Fields()) {
        FillField(owner, *field, source, node);
    }
}

void AssetBuilder::FillField(const Value& owner, const Member& field, const Element& source, Node* node) {
    const Type& ownerType = *owner.GetType();
    // Covers both reading and setting, so a setter that throws is reported at the same place as a
    // text that does not parse.
    const auto set = [&](const SourceLocation& where, auto read) {
        At(where, [&] {
            _reading = where;
            field.Set(owner, read());
        });
    };
    // The lookup decides which field a name means; the length test before it spares lookups that
    // cannot lead here.
    const auto isThisField = [&](const std::string& name) {
        return name.size() == field.Name.size() && ownerType.FindField(name) == &field;
    };
    for (const Attribute& attribute : source.Attributes) {
        if (isThisField(attribute.Name)) {
            set(attribute.Where, [&] { return ReadText(attribute.Value, field.ValueType(), node); });
        }
    }
    for (const Element& child : source.Children) {
        if (child.IsField() && isThisField(child.Name)) {
            set(child.Where, [&] { return ReadElement(child, field.ValueType(), node); });
        }
    }
    // Unnamed children and text go to the content field alone, after its named forms have been
    // set.
    if (&field != ownerType.ContentField()) {
        return;
    }
    const Type& type = field.ValueType();
    if (const std::vector<const Element*> items = ItemsOf(source); items.empty()) {
        if (!source.Text.empty()) {
            set(source.Where, [&] { return ReadText(source.Text, type, node); });
        }
    } else if (type.IsList() || type.IsMap()) {
        set(source.Where, [&] { return ReadCollection(items, type, node); });
    } else if (items.size() == 1 && type.IsReference()) {
        set(items[0]->Where, [&] { return ReadObject(*items[0], type, node); });
    } else {
        // Reached by several items for a single reference, or by an item for a type that is
        // neither a reference nor a collection.
        throw AssetError(items.back()->Where, Format("<{0}> has no place for <{1}>", source.Name, items.back()->Name));
    }
}

/// `source` is a field's element, or an item of a collection.
Value AssetBuilder::ReadElement(const Element& source, const Type& type, Node* node) {
    // A field's element and an Item only wrap a value, whereas any other name is the class of the
    // object itself.
    const bool namesItsClass = !source.IsField() && source.Name != "Item";
    if (namesItsClass && type.IsReference()) {
        return ReadObject(source, type, node);
    }
    if (const std::string* text = WholeText(source, type)) {
        return ReadText(*text, type, node);
    }
    const std::vector<const Element*> items = ItemsOf(source);
    // With an attribute or a named field among its parts, the element is read as an object
    // instead, so that none of them is passed over.
    if ((type.IsList() || type.IsMap()) && source.Attributes.empty() && items.size() == source.Children.size()) {
        return ReadCollection(items, type, node);
    }
    if (type.IsReference() && items.size() == 1 && source.Children.size() == 1 && source.Attributes.empty()) {
        const Type* kind = KindOf(items[0]->Name, _types);
        // If the type has a content field, the single child may be meant for that field. It is
        // taken as the whole value only when its own kind fits the type.
        if (!type.ContentField() || (kind && kind->Is(type))) {
            return ReadObject(*items[0], type, node);
        }
    }
    Value value = CreateAndFill(source, type, node);
    if (auto* asset = value.TryGet<Asset>()) {
        // An asset written in place has no path, but still needs the last loading step, which
        // CreateAndFill leaves out.
        asset->FinishLoading("");
    }
    return value;
}

Value AssetBuilder::ReadCollection(std::span<const Element* const> items, const Type& type, Node* node) {
    const TypeOperations& operations = type.Operations();
    Value collection = type.Create();
    for (const Element* item : items) {
        // Each item has its own place, so a fault in the third item names that item's line and not
        // the collection's.
        At(item->Where, [&] {
            _reading = item->Where;
            if (type.IsList()) {
                operations.Add(collection.AddressAs(type), {}, ReadElement(*item, operations.ItemType(), node));
                return;
            }
            const Value key = ReadText(item->Require("key").Value, operations.KeyType(), node);
            // The key must go before the rest is read, or it would be refused as an unknown field
            // and keep plain text from being recognised. An Item with key "a" and text "5" is
            // stored under "a" and read as just "5". The copy leaves the caller's element intact.
            Element entry = *item;
            entry.Take("key");
            operations.Add(collection.AddressAs(type), key, ReadElement(entry, operations.ItemType(), node));
        });
    }
    return collection;
}

/// An object that is written in place, under the name of its class.
Value AssetBuilder::ReadObject(const Element& source, const Type& type, Node* node) {
    const Type* kind = KindOf(source.Name, _types);
    // KindOf lets a node or component stand where a template is expected. Build starts a tree of
    // its own without the outer node, so references inside resolve within that tree.
    if (kind && kind->Is(TypeOf<Asset>()) && type.IsAssignableFrom(*kind)) {
        const std::shared_ptr<Asset> asset = Build(source);
        asset->FinishLoading("");
        return Box(asset);
    }
    return CreateAndFill(source, TypeNamedBy(source, type), node);
}

Value AssetBuilder::CreateAndFill(const Element& source, const Type& type, Node* node) {
    Value value = At(source.Where, [&] { return type.Create(); });
    if (auto* authored = dynamic_cast<Authored*>(value.AsObject().get())) {
        authored->SetOrigin(source.Where);
    }
    Fill(value, source, node);
    return value;
}

Value AssetBuilder::ReadText(const std::string& text, const Type& type, Node* node) {
    if (type.CanParse()) {
        return type.Parse(text);
    }
    if (type.IsReference()) {
        // Empty text is a null reference and not a failed lookup.
        return text.empty() ? Value() : ReadReference(text, type, node);
    }
    if (!type.IsList()) {
        throw FormatError(Format("A {0} cannot be written as a text", type));
    }
    Value list = type.Create();
    // "a, b" gives the items "a" and "b". Empty text is handled apart, to give an empty list and
    // not one empty item.
    for (const std::string& item : text.empty() ? std::vector<std::string>() : Split(text, ',')) {
        type.Operations().Add(list.AddressAs(type), {},
                              ReadText(std::string(Trim(item)), type.Operations().ItemType(), node));
    }
    return list;
}

Value AssetBuilder::ReadReference(const std::string& text, const Type& type, Node* node) {
    // An asset type is looked up in the library even inside a tree; other references there name a
    // node.
    if (type.Is(TypeOf<Asset>()) || !node) {
        if (const auto asset = _assets.TryLoad(text, type)) {
            return Box(asset);
        }
        const std::string fault = Format("There is no {0} '{1}'", type, text);
        if (_assets.HasStandIn(type)) {
            return Box(_assets.StandInFor(text, type, _reading.ToString() + ": " + fault));
        }
        throw KeyNotFoundError(fault);
    }
    Node& target = FindReferredNode(*node, text);
    // Comes before the components, so a field that can hold a node gets the node itself.
    if (type.IsAssignableFrom(TypeOf<Node>())) {
        return Box(&target);
    }
    // If several components fit, the first on the node is taken.
    for (const auto& component : target.Components()) {
        if (Value candidate = Value::OfObject(component); candidate.AddressAs(type)) {
            return candidate;
        }
    }
    throw KeyNotFoundError(Format("The node '{0}' has no {1}", text, type));
}

const Type& AssetBuilder::TypeNamedBy(const Element& source, const Type& expected) const {
    // The expected type's own name is accepted without asking the registry. Any other name must be
    // registered and fit where the expected type is used.
    const Type* type = source.Name == expected.Name() ? &expected : _types.Find(source.Name);
    if (!type) {
        throw AssetError(source.Where, Format("There is no type <{0}>", source.Name));
    }
    if (!expected.IsAssignableFrom(*type)) {
        throw AssetError(source.Where, Format("<{0}> is no {1}", source.Name, expected));
    }
    return *type;
}

} // namespace Platform
