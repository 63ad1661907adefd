#pragma once

#include "platform/reflection/TypeKey.h"
#include "platform/reflection/Value.h"

#include <any>
#include <deque>
#include <span>

namespace Platform {

class Container;

using TypeGetter = const Type& (*)();

/// A property (what bindings see) or a field (what asset files set).
struct Member {
    std::string Name;
    /// The class that describes it.
    const Type* Owner = nullptr;
    /// The declared type; that of `optional<T>`, `shared_ptr<T>` and `Handle<T>` is `T`.
    TypeGetter ValueType = nullptr;

    // The unchecked fast path, over `owner.AddressAs(*Owner)`. Either may be absent.
    Value (*Read)(void* owner) = nullptr;
    void (*Write)(void* owner, const Value& value) = nullptr;
    /// Present for a field that cannot refer to an object.
    void (*Copy)(void* from, void* to) = nullptr;

    /// Throw `InvalidCastError` for an owner or value of another type, `InvalidOperationError` without that accessor.
    Value Get(const Value& owner) const;
    void Set(const Value& owner, const Value& value) const;
};

/// An operation that data can call by name, with no argument or one.
struct Method {
    std::string Name;
    const Type* Owner = nullptr;
    TypeGetter ParameterType = nullptr;
    void (*Call)(void* owner, const Value& argument) = nullptr;

    void Invoke(const Value& owner, const Value& argument = {}) const;
};

/// A field that the container fills, or a step that it runs once all are filled.
struct Injection {
    const Type* Owner = nullptr;
    void (*Apply)(void* owner, Container& container, std::string_view id) = nullptr;
    std::string Id;
    bool IsStep = false;
};

/// What the compiler can tell about a type without being told. Each operation is absent where it has no meaning.
struct TypeOperations {
    const std::type_info* Info = nullptr;
    const TypeKey* Key = nullptr;
    bool IsReference = false;
    bool IsEnum = false;
    bool HasZero = false;

    Value (*Create)() = nullptr;
    Value (*Copy)(const void* value) = nullptr;
    Value (*Parse)(std::string_view text) = nullptr;
    bool (*Equals)(const void* left, const void* right) = nullptr;
    std::size_t (*Hash)(const void* value) = nullptr;
    FormatArgument (*Print)(const void* value) = nullptr;
    void* (*CheckedCast)(Object* object) = nullptr;
    void* (*KnownCast)(Object* object) = nullptr;

    TypeGetter ItemType = nullptr;
    TypeGetter KeyType = nullptr;
    std::vector<Value> (*Items)(const void* collection) = nullptr;
    std::vector<Value> (*Keys)(const void* map) = nullptr;
    void (*Add)(void* collection, const Value& key, const Value& item) = nullptr;
};

/// The one description of a type, serving binding, asset loading, cloning and injection. `TypeOf<T>()` gives it and
/// `T::Describe` fills it; inherited members are included, those of the base first.
class Type {
public:
    explicit Type(const TypeOperations& operations);
    Type(const Type&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& ToString() const { return _name; }
    const TypeOperations& Operations() const { return _operations; }
    bool operator==(const Type& other) const { return this == &other; }

    /// An object or an interface, as opposed to a value.
    bool IsReference() const { return _operations.IsReference; }
    bool IsEnum() const { return _operations.IsEnum; }
    bool IsList() const { return _operations.ItemType && !_operations.KeyType; }
    bool IsMap() const { return _operations.KeyType != nullptr; }

    const Type* Base() const { return _base; }
    std::vector<const Type*> Interfaces() const;

    /// Whether this type is `other`, derives from it or implements it.
    bool Is(const Type& other) const;

    /// `TypeOf<Value>()` takes everything, and `TypeOf<Object>()` every object and interface.
    bool IsAssignableFrom(const Type& other) const;

    /// Zero for numbers, truth values, enumerations, vectors and colours; null for the rest.
    Value DefaultValue() const;

    bool CanCreate() const { return _operations.Create != nullptr; }
    Value Create() const;

    /// Reads the form that asset files use; throws `FormatError`.
    bool CanParse() const { return IsEnum() || _operations.Parse; }
    Value Parse(std::string_view text) const;

    /// By exact name; null when there is none.
    const Member* FindProperty(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

    /// By name, whatever the case of its first letter.
    const Member* FindField(std::string_view name) const;

    std::span<const Member* const> Properties() const { return _properties; }
    std::span<const Member* const> Fields() const { return _fields; }
    std::span<const Injection> Injections() const { return _injections; }

    /// The field that takes an element's text or child elements.
    const Member* ContentField() const { return _contentField; }

    std::span<const std::pair<std::string, Value>> EnumValues() const { return _enumValues; }

    /// The marker of that kind on this class or, with `inherit`, on a base; null when there is none.
    template <class Marker>
    const Marker* FindMarker(bool inherit = false) const {
        for (const std::any& marker : _markers) {
            if (const auto* found = std::any_cast<Marker>(&marker)) {
                return found;
            }
        }
        return inherit && _base ? _base->FindMarker<Marker>(true) : nullptr;
    }

    /// The `target` part of a value of this type; null when it has none.
    void* Upcast(void* value, const Type& target) const;

private:
    friend class TypeEditor;

    struct Parent {
        const Type* Described;
        void* (*Upcast)(void* derived);
    };

    TypeOperations _operations;
    std::string _name;
    const Type* _base = nullptr;
    std::vector<Parent> _parents;
    std::deque<Member> _ownMembers;
    std::vector<const Member*> _properties;
    std::vector<const Member*> _fields;
    const Member* _contentField = nullptr;
    std::vector<Method> _methods;
    std::vector<Injection> _injections;
    std::vector<std::any> _markers;
    std::vector<std::pair<std::string, Value>> _enumValues;
};

/// The half of `TypeBuilder` that does not depend on the type.
class TypeEditor {
public:
    explicit TypeEditor(const TypeOperations& operations) : _type(*new Type(operations)) {}

    /// Gives the type another name than its class's, where two classes share one.
    void Named(std::string name) { _type._name = std::move(name); }

    /// Attaches any value, for `FindMarker` and `TypeRegistry::Marked`.
    void Mark(std::any marker) { _type._markers.push_back(std::move(marker)); }

    /// Says how an attribute's text becomes a value, for a type without `static T Parse(std::string_view)`.
    void ParsedBy(Value (*parse)(std::string_view text)) { _type._operations.Parse = parse; }

    void RequireBase() const;

    /// Says how a value reads, for a type without `ToString()`.
    void PrintedBy(FormatArgument (*print)(const void* value)) { _type._operations.Print = print; }

    /// Ends the description. Types last as long as the process.
    const Type& Publish();

protected:
    void AddParent(const Type& parent, void* (*upcast)(void*), bool isBase);
    void AddProperty(Member member, std::string_view name);
    void AddField(Member member, std::string_view name);
    void UseLastFieldAsContent() { _type._contentField = &_type._ownMembers.back(); }
    void AddMethod(Method method, std::string_view signature);
    void AddInjection(Injection injection);
    void AddEnumValue(std::string_view signature, const void* value, std::size_t size);

private:
    void AddMember(std::vector<const Member*>& members, Member member, std::string name);

    Type& _type;
};

} // namespace Platform
