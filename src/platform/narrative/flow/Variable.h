#pragma once

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"

namespace Platform {

/// What a flowchart's file holds: its variables and its blocks.
class FlowchartPart : public Object, public Authored {};

/// Something that a story remembers while it plays, found by its key.
class Variable : public FlowchartPart {
public:
    static void Describe(TypeBuilder<Variable>& type);

    std::string Key;

    virtual const Type& ValueType() const = 0;
    virtual Value GetBoxed() const = 0;
    virtual void SetBoxed(const Value& value) = 0;

    /// The value, as it reads in a line.
    std::string ToString() const override { return GetBoxed().ToString(); }
};

template <class T>
class TypedVariable : public Variable {
public:
    static void Describe(TypeBuilder<TypedVariable>& type) {
        type.template Base<Variable>();
        type.template Field<&TypedVariable::_value>("value");
    }

    const T& Get() const { return _value; }
    void Set(T value) { _value = std::move(value); }

    const Type& ValueType() const override { return DeclaredTypeOf<T>(); }
    Value GetBoxed() const override { return Box(_value); }
    void SetBoxed(const Value& value) override { _value = value.As<T>(); }

private:
    T _value{};
};

class BooleanVariable final : public TypedVariable<bool> {};
class IntegerVariable final : public TypedVariable<int> {};
class FloatVariable final : public TypedVariable<float> {};
class StringVariable final : public TypedVariable<std::string> {};
class SceneNodeVariable final : public TypedVariable<Handle<Node>> {};

} // namespace Platform
