#pragma once

#include "foundation/Namespaces.h"
#include "platform/json/JsonConvert.h"
#include "platform/reflection/Boxing.h"
#include "platform/reflection/Describe.h"

#include <fmt/format.h>

#include <iosfwd>

namespace Duskmere {

/// Stands for one class of id at run time.
struct IdClass {
    const IdClass* Base;
};

/// The name of something in the configuration, and the base of every typed id.
///
/// Ids are values that compare and hash by the hash of the name alone, whatever their class. All that a derived class
/// knows is stored here, so an id held as one of its bases loses nothing: `Is` and `As` still find what it was made as.
class StringId {
public:
    static constexpr IdClass Class{nullptr};

    /// The id without a name, whose hash is 0. It differs from the id with the empty name.
    StringId() = default;
    explicit StringId(std::string name);

    static void Describe(TypeBuilder<StringId>& type);

    bool HasName() const { return _hasName; }
    const std::string& Name() const { return _name; }
    const std::string& ToString() const { return _name; }
    int Hash() const { return _hash; }

    bool operator==(const StringId& other) const { return _hash == other._hash; }

    /// Whether the id was made as a `T`, or as a class derived from it.
    template <class T>
    bool Is() const {
        return DerivesFrom(T::Class);
    }

    /// Throws `InvalidCastError` unless `Is<T>()`.
    template <class T>
    T As() const {
        RequireClass(T::Class);
        T id;
        static_cast<StringId&>(id) = *this;
        return id;
    }

    /// The object form: "Name", and "StoryType" for the ids that carry one.
    Json ToJson() const;
    /// Reads the object form, or a bare name as in a configuration cell.
    static StringId FromJson(const Json& json);

protected:
    void SetClass(const IdClass& idClass) { _class = &idClass; }
    void SetStoryTypeName(std::string name) { _storyTypeName = std::move(name); }
    const std::optional<std::string>& StoryTypeName() const { return _storyTypeName; }

private:
    bool DerivesFrom(const IdClass& idClass) const;
    void RequireClass(const IdClass& idClass) const;

    std::string _name;
    std::optional<std::string> _storyTypeName;
    const IdClass* _class = &Class;
    int _hash = 0;
    bool _hasName = false;
};

std::ostream& operator<<(std::ostream& stream, const StringId& id);

/// Boxes the id as the class it was made as; one without a name is null.
Value BoxId(const StringId& id);

/// The base of an id class `Self` that is made from a name alone.
template <class Self, class Parent = StringId>
class TypedId : public Parent {
public:
    static constexpr IdClass Class{&Parent::Class};

    TypedId() { this->SetClass(Class); }
    explicit TypedId(std::string name) : Parent(std::move(name)) { this->SetClass(Class); }

    static void Describe(TypeBuilder<Self>& type) { type.template Base<Parent>(); }

    static Self FromJson(const Json& json) {
        const StringId id = StringId::FromJson(json);
        return id.HasName() ? Self(id.Name()) : Self();
    }
};

/// Turns an id into its bare name and back, as for the keys of a saved map. An id that needs more than a name to be
/// made has no `ConvertFrom`.
template <class T>
struct StringIdTypeConverter {
    static std::string ConvertTo(const T& id) { return id.Name(); }
    static T ConvertFrom(const std::string& name)
        requires std::constructible_from<T, std::string>
    {
        return T(name);
    }
};

} // namespace Duskmere

template <std::derived_from<Duskmere::StringId> T>
struct Platform::JsonKeyConverter<T> : Duskmere::StringIdTypeConverter<T> {};

template <std::derived_from<Duskmere::StringId> T>
struct Platform::Detail::Holder<T> {
    using Held = T;
    static Value Box(const T& id) { return Duskmere::BoxId(id); }
    static T Unbox(const Value& value) {
        return value ? *static_cast<const T*>(value.RequireAddressAs(TypeOf<T>())) : T();
    }
};

template <std::derived_from<Duskmere::StringId> T>
struct std::hash<T> {
    std::size_t operator()(const Duskmere::StringId& id) const { return static_cast<unsigned>(id.Hash()); }
};

template <std::derived_from<Duskmere::StringId> T>
struct fmt::formatter<T> : fmt::formatter<std::string_view> {
    auto format(const Duskmere::StringId& id, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(id.Name(), context);
    }
};
