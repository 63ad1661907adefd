/*
 * Generates, at compile time, one captureless function per member pointer, so that `Member` and
 * `Method` can hold plain function pointers over a `void*` owner. `MemberOf` picks a read-only,
 * write-only or read-write builder from the pointer's type; the builders wrap `ReadMember` and
 * `WriteMember`, which hide whether a data member, a function or a wrapper lies behind it. The
 * owner is cast unchecked, so a caller must first bring the address to the `Owner` class, as
 * `Member::Get` and `Method::Invoke` do. Names and owners stay unset here, and `TypeEditor` fills
 * them in.
 */
#pragma once

#include "platform/reflection/Boxing.h"

/// Turns pointers to members into the plain functions that a `Member` holds.
namespace Platform::Detail {

/// The compiler's own spelling of a member or enumerator, which ends in its name.
template <auto Named>
constexpr std::string_view SignatureOf() {
    // `NameIn` needs the template argument to be the last thing in this text before one closing
    // bracket, so another template parameter after `Named` would spoil the names.
    return __PRETTY_FUNCTION__;
}

/// The name that ends a signature; a function's is without its "Get" or "Set".
std::string_view NameIn(std::string_view signature, bool isAccessor);

template <auto Pointer>
std::string_view AccessorName(std::string_view chosen) {
    return chosen.empty() ? NameIn(SignatureOf<Pointer>(), std::is_member_function_pointer_v<decltype(Pointer)>)
                          : chosen;
}

/// A member that guards its value, as a notifying property does.
template <class T>
concept Wrapper = requires(T& wrapper, T::ValueType value) {
    wrapper.Get();
    wrapper.Set(value);
};

// Decides whether `ReadWriteMember` supplies `Copy`. A `shared_ptr` or a `vector` is not trivially
// copyable and gets none; the string types own memory too, but refer to no object, so they are let
// in by name.
template <class T>
constexpr bool HoldsNoObject =
    std::is_trivially_copyable_v<T> || std::same_as<T, std::string> || std::same_as<T, std::optional<std::string>>;

// Declared without a body because it is used only inside `decltype`: a setter taking `const
// std::string&` yields `std::string`.
template <class Result, class Class, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter));
template <class Result, class Class, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter) const);

// A data member or a function without arguments can be invoked with the owner alone; a setter
// cannot, as its argument is missing.
template <class Owner, auto Pointer>
constexpr bool IsReadable = std::is_invocable_v<decltype(Pointer), Owner&>;

// `decltype(auto)` keeps the reference to a data member, so a caller reads it in place; a getter's
// result keeps the category it was declared with.
template <class Owner, auto Pointer>
decltype(auto) ReadMember(void* owner) {
    Owner& self = *static_cast<Owner*>(owner);
    if constexpr (std::is_member_function_pointer_v<decltype(Pointer)>) {
        return (self.*Pointer)();
    } else if constexpr (Wrapper<std::remove_cvref_t<decltype(self.*Pointer)>>) {
        return (self.*Pointer).Get();
    } else {
        return (self.*Pointer);
    }
}

template <class Owner, auto Pointer, class T>
void WriteMember(void* owner, T&& value) {
    Owner& self = *static_cast<Owner*>(owner);
    if constexpr (std::is_member_function_pointer_v<decltype(Pointer)>) {
        (self.*Pointer)(std::forward<T>(value));
    } else if constexpr (Wrapper<std::remove_cvref_t<decltype(self.*Pointer)>>) {
        (self.*Pointer).Set(std::forward<T>(value));
    } else {
        self.*Pointer = std::forward<T>(value);
    }
}

// The null owner is never dereferenced, since `decltype` does not evaluate the call.
template <class Owner, auto Pointer>
using ReadType = std::remove_cvref_t<decltype(ReadMember<Owner, Pointer>(nullptr))>;

template <class Owner, auto Getter>
Member ReadOnlyMember() {
    return {.ValueType = &DeclaredTypeOf<ReadType<Owner, Getter>>,
            .Read = [](void* owner) { return Box(ReadMember<Owner, Getter>(owner)); }};
}

template <class Owner, auto Setter, class T>
Member WriteOnlyMember() {
    return {.ValueType = &DeclaredTypeOf<T>,
            .Write = [](void* owner, const Value& value) { WriteMember<Owner, Setter>(owner, value.As<T>()); }};
}

// The getter decides the type for both directions. With a getter returning `const std::string&`
// and a setter taking `std::string_view`, `T` is `std::string`, which the setter's parameter
// accepts by conversion.
template <class Owner, auto Getter, auto Setter>
Member ReadWriteMember() {
    using T = ReadType<Owner, Getter>;
    Member member = WriteOnlyMember<Owner, Setter, T>();
    member.Read = ReadOnlyMember<Owner, Getter>().Read;
    if constexpr (HoldsNoObject<T>) {
        // Goes straight from one owner to the other without making a `Value`.
        member.Copy = [](void* from, void* to) { WriteMember<Owner, Setter>(to, ReadMember<Owner, Getter>(from)); };
    }
    return member;
}

/// A data member, a getter alone or a setter alone.
template <class Owner, auto Pointer>
Member MemberOf() {
    // Must be tested first: `ParameterOf` fits only functions with one argument, and the later
    // branches read through the pointer.
    if constexpr (!IsReadable<Owner, Pointer>) {
        return WriteOnlyMember<Owner, Pointer, decltype(ParameterOf(Pointer))>();
    } else if constexpr (std::is_member_function_pointer_v<decltype(Pointer)>) {
        return ReadOnlyMember<Owner, Pointer>();
    } else if constexpr (std::is_const_v<std::remove_reference_t<decltype(std::declval<Owner&>().*Pointer)>>) {
        // A const data member has no assignment, so instantiating a writer for it would not
        // compile.
        return ReadOnlyMember<Owner, Pointer>();
    } else {
        return ReadWriteMember<Owner, Pointer, Pointer>();
    }
}

template <class Owner, auto Pointer>
Method MethodOf() {
    if constexpr (IsReadable<Owner, Pointer>) {
        return {.Call = [](void* owner, const Value&) { static_cast<void>((static_cast<Owner*>(owner)->*Pointer)()); }};
    } else {
        using Parameter = decltype(ParameterOf(Pointer));
        // A null argument reaches a default-constructible parameter as its default: invoking a
        // method that takes an `int` without an argument passes 0.
        return {.ParameterType = &DeclaredTypeOf<Parameter>, .Call = [](void* owner, const Value& argument) {
                    static_cast<void>((static_cast<Owner*>(owner)->*Pointer)(argument.As<Parameter>()));
                }};
    }
}

} // namespace Platform::Detail
