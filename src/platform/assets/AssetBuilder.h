#pragma once

#include "platform/assets/Element.h"
#include "platform/reflection/Type.h"

namespace Platform {

class Asset;
class AssetLibrary;
class Node;
class TypeRegistry;

/// Turns an expanded file into objects, by what their types describe. Every fault is an `AssetError` with its place.
class AssetBuilder {
public:
    AssetBuilder(const TypeRegistry& types, AssetLibrary& assets) : _types(types), _assets(assets) {}

    /// The asset class that a root element of this name gives; null for an unknown name.
    static const Type* KindOf(const std::string& rootName, const TypeRegistry& types);

    /// The caller finishes its loading.
    std::shared_ptr<Asset> Build(const Element& root);

private:
    /// A component whose fields are set once the whole tree stands, since they may refer to any node in it.
    struct Unfilled {
        Value Component;
        const Element* Source;
        Node* Owner;
    };

    std::shared_ptr<Node> BuildTree(const Element& root);
    void BuildNode(const Element& source, Node& node, std::vector<Unfilled>& unfilled);
    void AddComponent(const Element& source, Node& node, std::vector<Unfilled>& unfilled);

    // `node` is where references start from; it is null outside a tree.
    void Fill(const Value& owner, const Element& source, Node* node);
    void FillField(const Value& owner, const Member& field, const Element& source, Node* node);
    Value ReadElement(const Element& source, const Type& type, Node* node);
    Value ReadCollection(std::span<const Element* const> items, const Type& type, Node* node);
    Value ReadObject(const Element& source, const Type& type, Node* node);
    Value CreateAndFill(const Element& source, const Type& type, Node* node);
    Value ReadText(const std::string& text, const Type& type, Node* node);
    Value ReadReference(const std::string& text, const Type& type, Node* node);
    const Type& TypeNamedBy(const Element& source, const Type& expected) const;

    const TypeRegistry& _types;
    AssetLibrary& _assets;
    /// Where the value being read is written, for what a missing asset's stand-in reports.
    SourceLocation _reading;
};

} // namespace Platform
