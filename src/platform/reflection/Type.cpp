/*
 * Builds the descriptions of types and answers lookups in them. A `TypeEditor` fills a
 * heap-allocated `Type`: `AddParent` copies in the parent's lists, later members replace those of
 * the same name, and `Publish` enters the result in an index by run-time class, where
 * `Object::GetType` finds it. Since the lists are copied, a parent must be fully described before
 * its derived types. Only the index is locked, so a description should not change once other
 * threads can see it.
 */
#include "platform/reflection/Type.h"

#include "platform/core/Errors.h"
#include "platform/reflection/TypeBuilder.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace Platform {
namespace {

/// Leads from an object's run-time class to its description.
class TypeIndex {
public:
    static TypeIndex& Instance() {
        // Never deleted, so that objects can still ask for their type while static objects are
        // being destroyed.
        static auto* index = new TypeIndex;
        return *index;
    }

    void Add(const Type& type) {
        const std::scoped_lock lock(_mutex);
        _all.push_back(&type);
        // The latest description wins, as when `TypeOf` is first asked about a class after
        // `UndescribedClass` was published for it.
        _byClass[type.Operations().Info] = &type;
    }

    const Type* Find(const std::type_info& info) {
        const std::scoped_lock lock(_mutex);
        const auto found = _byClass.find(&info);
        return found == _byClass.end() ? nullptr : found->second;
    }

private:
    std::mutex _mutex;
    /// Also those that a later description replaced, since values may still point at them.
    std::vector<const Type*> _all;
    std::unordered_map<const std::type_info*, const Type*> _byClass;
};

/// Stands in for a class that nobody has asked `TypeOf` about: it has a name and no members.
class UndescribedClass : public TypeEditor {
public:
    explicit UndescribedClass(const std::type_info& info)
        : TypeEditor({.Info = &info, .Key = &KeyOf<Object>, .IsReference = true}) {
        AddParent(TypeOf<Object>(), nullptr, true);
    }
};

// `m_Title` gives `Title` and `_title` gives `title`; the caller settles the case of the first
// letter.
std::string_view WithoutPrivatePrefix(std::string_view name) {
    return name.substr(name.starts_with("m_") ? 2 : name.starts_with('_') ? 1 : 0);
}

// `Title` matches `title`, but `TITLE` does not. Empty names match nothing, not even each other.
bool SameButForFirstLetter(std::string_view left, std::string_view right) {
    return left.size() == right.size() && !left.empty() && left.substr(1) == right.substr(1) &&
           EqualsIgnoringCase(left.substr(0, 1), right.substr(0, 1));
}

/// A derived class's member takes the place of its base's.
void AddOrReplace(std::vector<const Member*>& members, const Member* member) {
    const auto same = std::ranges::find(members, member->Name, &Member::Name);
    if (same == members.end()) {
        members.push_back(member);
    } else {
        *same = member;
    }
}

} // namespace

const Type& Object::GetType() const {
    const std::type_info& info = typeid(*this);
    // While a base class's constructor runs, `typeid` names that base, so a type cached then is
    // wrong for the finished object. Comparing the class each time catches this.
    if (const Type* cached = _cachedType; cached && cached->Operations().Info == &info) {
        return *cached;
    }
    const Type* type = TypeIndex::Instance().Find(info);
    if (!type) {
        return UndescribedClass(info).Publish();
    }
    // What `UndescribedClass` publishes has no `KnownCast`. Caching it would keep this object from
    // finding the real description once there is one.
    if (type->Operations().KnownCast) {
        _cachedType = type;
    }
    return *type;
}

// Needs a signature that is not empty. From one ending in `&Menu::GetTitle]` it drops the bracket,
// cuts after the last colon or blank and gets `GetTitle`, which becomes `Title` for an accessor
// and stays whole otherwise. The capital after the verb is required, so `Settle` is left alone.
std::string_view Detail::NameIn(std::string_view signature, bool isAccessor) {
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(": ") + 1);
    const bool hasVerb =
        name.size() > 3 && (name.starts_with("Get") || name.starts_with("Set")) && std::isupper(name[3]);
    return isAccessor && hasVerb ? name.substr(3) : WithoutPrivatePrefix(name);
}

// The address is brought to the class that described the member, which may be a base of the
// value's own type, because `Read` casts it to exactly that class.
Value Member::Get(const Value& owner) const {
    if (!Read) {
        throw InvalidOperationError(Format("{0}.{1} cannot be read", *Owner, Name));
    }
    return Read(owner.RequireAddressAs(*Owner));
}

void Member::Set(const Value& owner, const Value& value) const {
    if (!Write) {
        throw InvalidOperationError(Format("{0}.{1} cannot be written", *Owner, Name));
    }
    Write(owner.RequireAddressAs(*Owner), value);
}

void Method::Invoke(const Value& owner, const Value& argument) const {
    Call(owner.RequireAddressAs(*Owner), argument);
}

Type::Type(const TypeOperations& operations) : _operations(operations), _name(ShortNameOf(*operations.Info)) {}

// The base is left out but its interfaces are included. An interface reached by two paths is
// listed twice.
std::vector<const Type*> Type::Interfaces() const {
    std::vector<const Type*> interfaces;
    for (const Parent& parent : _parents) {
        if (parent.Described != _base) {
            interfaces.push_back(parent.Described);
        }
        std::ranges::copy(parent.Described->Interfaces(), std::back_inserter(interfaces));
    }
    return interfaces;
}

bool Type::Is(const Type& other) const {
    return *this == other || std::ranges::any_of(_parents, [&](const Parent& p) { return p.Described->Is(other); });
}

bool Type::IsAssignableFrom(const Type& other) const {
    // An interface need not have `Object` among its parents, so `Is` alone would refuse it; hence
    // the test of `IsReference`.
    return other.Is(*this) || *this == TypeOf<Value>() || (*this == TypeOf<Object>() && other.IsReference());
}

Value Type::DefaultValue() const {
    // Being creatable is not enough: a type without a zero gives null.
    return _operations.HasZero && CanCreate() ? Create() : Value();
}

Value Type::Create() const {
    if (!CanCreate()) {
        throw InvalidOperationError(_name + " cannot be created without arguments");
    }
    return _operations.Create();
}

// A parser set on the type goes before the enumerators' names, which must match in case as well.
Value Type::Parse(std::string_view text) const {
    if (_operations.Parse) {
        return _operations.Parse(text);
    }
    std::vector<std::string> names;
    for (const auto& [name, value] : _enumValues) {
        if (name == text) {
            return value;
        }
        names.push_back(name);
    }
    throw FormatError(IsEnum() ? Format("'{0}' is no {1}; there are {2}", text, _name, Join(names, ", "))
                               : Format("A {0} cannot be written as a text", _name));
}

const Member* Type::FindProperty(std::string_view name) const {
    const auto found = std::ranges::find(_properties, name, &Member::Name);
    return found == _properties.end() ? nullptr : *found;
}

const Member* Type::FindField(std::string_view name) const {
    const auto found = std::ranges::find_if(_fields, [&](auto* f) { return SameButForFirstLetter(f->Name, name); });
    return found == _fields.end() ? nullptr : *found;
}

// Searches from the back, because `AddParent` appends the parent's methods without replacing any;
// a derived class's method of the same name comes later and so wins.
const Method* Type::FindMethod(std::string_view name) const {
    const auto found = std::ranges::find(_methods.rbegin(), _methods.rend(), name, &Method::Name);
    return found == _methods.rend() ? nullptr : &*found;
}

// Converts one parent at a time, since with multiple inheritance each step may shift the address.
// The first parent that leads to the target is taken.
void* Type::Upcast(void* value, const Type& target) const {
    if (*this == target) {
        return value;
    }
    for (const Parent& parent : _parents) {
        if (parent.Described->Is(target)) {
            return parent.Described->Upcast(parent.Upcast(value), target);
        }
    }
    return nullptr;
}

void TypeEditor::RequireBase() const {
    if (!_type._base) {
        throw InvalidOperationError(_type._name + "::Describe must begin with type.Base<...>()");
    }
}

const Type& TypeEditor::Publish() {
    TypeIndex::Instance().Add(_type);
    return _type;
}

// The inherited lists point at the parent's own `Member` objects, whose `Owner` stays the parent.
// Only a base passes on its content field; an interface leaves it as it is.
void TypeEditor::AddParent(const Type& parent, void* (*upcast)(void*), bool isBase) {
    _type._parents.push_back({&parent, upcast});
    if (isBase) {
        _type._base = &parent;
        _type._contentField = parent._contentField;
    }
    for (const Member* property : parent._properties) {
        AddOrReplace(_type._properties, property);
    }
    for (const Member* field : parent._fields) {
        AddOrReplace(_type._fields, field);
    }
    std::ranges::copy(parent._methods, std::back_inserter(_type._methods));
    std::ranges::copy(parent._injections, std::back_inserter(_type._injections));
}

void TypeEditor::AddProperty(Member member, std::string_view name) {
    AddMember(_type._properties, std::move(member), ToUpper(name.substr(0, 1)).append(name.substr(1)));
}

void TypeEditor::AddField(Member member, std::string_view name) {
    AddMember(_type._fields, std::move(member), ToLower(name.substr(0, 1)).append(name.substr(1)));
}

void TypeEditor::AddMember(std::vector<const Member*>& members, Member member, std::string name) {
    member.Name = std::move(name);
    member.Owner = &_type;
    // A deque keeps the addresses of its elements when it grows at the end. In a vector, growth
    // would leave the pointers in these lists, and in those of derived types, dangling.
    AddOrReplace(members, &_type._ownMembers.emplace_back(std::move(member)));
}

// Passes false so that a method keeps its verb: `SetVolume` is called by that full name.
void TypeEditor::AddMethod(Method method, std::string_view signature) {
    method.Name = Detail::NameIn(signature, false);
    method.Owner = &_type;
    _type._methods.push_back(std::move(method));
}

void TypeEditor::AddInjection(Injection injection) {
    injection.Owner = &_type;
    _type._injections.push_back(std::move(injection));
}

// Uses the type at hand instead of `Box`, which would call `TypeOf` for the enumeration while its
// static description is still being initialised.
void TypeEditor::AddEnumValue(std::string_view signature, const void* value, std::size_t size) {
    _type._enumValues.emplace_back(Detail::NameIn(signature, false), Value::OfSmall(_type, value, size));
}

} // namespace Platform
