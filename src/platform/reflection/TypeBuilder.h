#pragma once

#include "platform/core/Math.h"
#include "platform/reflection/Accessors.h"
#include "platform/reflection/Describe.h"
#include "platform/reflection/TypeOperations.h"

namespace Platform {

/// Says what a class shows to data. Names are taken from the members themselves: `_title`, `m_Title`, `Title`,
/// `GetTitle()` and `SetTitle(value)` all give the field "title" and the property "Title". Fields are set in the order
/// in which they are described.
template <class T>
class TypeBuilder : public TypeEditor {
public:
    using TypeEditor::TypeEditor;

    /// Comes first, and brings in everything that the base describes. Every `Object` with a `Describe` names its base.
    template <class Parent>
    void Base() {
        AddParent(TypeOf<Parent>(), &Upcast<Parent>, true);
    }

    template <class... Interfaces>
    void Implements() {
        (AddParent(TypeOf<Interfaces>(), &Upcast<Interfaces>, false), ...);
    }

    /// What bindings can reach: data members, notifying properties, lone getters and lone setters.
    template <auto... Members>
    void Properties() {
        (Property<Members>(), ...);
    }

    template <auto Pointer>
    void Property(std::string_view name = {}) {
        AddProperty(Detail::MemberOf<T, Pointer>(), Detail::AccessorName<Pointer>(name));
    }

    /// The setter gives the name; the getter may be a data member.
    template <auto Getter, auto Setter>
    void Property(std::string_view name = {}) {
        AddProperty(Detail::ReadWriteMember<T, Getter, Setter>(), Detail::AccessorName<Setter>(name));
    }

    /// What asset files set and clones copy.
    template <auto... Members>
    void Fields() {
        (Field<Members>(), ...);
    }

    template <auto Pointer>
    void Field(std::string_view name = {}) {
        AddField(Detail::ReadWriteMember<T, Pointer, Pointer>(), Detail::AccessorName<Pointer>(name));
    }

    template <auto Getter, auto Setter>
    void Field(std::string_view name = {}) {
        AddField(Detail::ReadWriteMember<T, Getter, Setter>(), Detail::AccessorName<Setter>(name));
    }

    /// A field that is also set by the element's text or, for a list, by its child elements.
    template <auto... Accessors>
    void Content(std::string_view name = {}) {
        Field<Accessors...>(name);
        UseLastFieldAsContent();
    }

    /// `Injected` and `Lazy` members, filled in this order from the bindings with that id.
    template <auto... Members>
    void Inject(std::string_view id = {}) {
        (AddInjection({.Apply = &InjectInto<Members>, .Id = std::string(id)}), ...);
    }

    /// A step that runs once the injected members are filled.
    template <auto Step>
    void AfterInjection() {
        const auto run = [](void* owner, Container&, std::string_view) { (static_cast<T*>(owner)->*Step)(); };
        AddInjection({.Apply = run, .IsStep = true});
    }

    /// What clip events and wired events can call.
    template <auto... Pointers>
    void Methods() {
        (AddMethod(Detail::MethodOf<T, Pointers>(), Detail::SignatureOf<Pointers>()), ...);
    }

    /// The enumerators of an enumeration, which is described by a free `Describe` declared beside it.
    template <auto... Enumerators>
    void Values() {
        (AddEnumerator(Detail::SignatureOf<Enumerators>(), Enumerators), ...);
    }

private:
    template <class Parent>
    static void* Upcast(void* derived) {
        return static_cast<Parent*>(static_cast<T*>(derived));
    }

    template <auto Pointer>
    static void InjectInto(void* owner, Container& container, std::string_view id) {
        (static_cast<T*>(owner)->*Pointer).InjectFrom(container, id);
    }

    template <std::same_as<T> Enumeration>
    void AddEnumerator(std::string_view signature, Enumeration value) {
        AddEnumValue(signature, &value, sizeof value);
    }
};

void Describe(TypeBuilder<Vector2>& type);
void Describe(TypeBuilder<Vector3>& type);
void Describe(TypeBuilder<Vector4>& type);
void Describe(TypeBuilder<std::string>& type);

namespace Detail {

template <class Described>
Described* DescribedBy(void (*)(TypeBuilder<Described>&));

/// A class without a description of its own has that of its nearest described base.
template <class T>
const Type& BuildType() {
    TypeBuilder<T> type(OperationsOf<T>());
    if constexpr (requires { T::Describe(type); }) {
        T::Describe(type);
    } else if constexpr (requires { Describe(type); }) {
        Describe(type);
    } else if constexpr (requires { DescribedBy(&T::Describe); }) {
        type.template Base<std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>>();
    } else if constexpr (std::derived_from<T, Object> && !std::same_as<T, Object>) {
        type.template Base<Object>();
    }
    if constexpr (std::derived_from<T, Object> && !std::same_as<T, Object>) {
        type.RequireBase();
    }
    return type.Publish();
}

} // namespace Detail

template <class T>
const Type& TypeOf() {
    static const Type& type = Detail::BuildType<T>();
    return type;
}

// The commonest types are compiled once.
extern template const Type& TypeOf<bool>();
extern template const Type& TypeOf<int>();
extern template const Type& TypeOf<float>();
extern template const Type& TypeOf<std::string>();
extern template const Type& TypeOf<Object>();
extern template const Type& TypeOf<Value>();

/// An enumerator's name, or its number when it has none.
template <class Enumeration>
std::string NameOf(Enumeration value) {
    return Box(value).ToString();
}

/// Throws `FormatError` for an unknown name.
template <class Enumeration>
Enumeration ParseEnum(std::string_view name) {
    return TypeOf<Enumeration>().Parse(name).template As<Enumeration>();
}

} // namespace Platform
