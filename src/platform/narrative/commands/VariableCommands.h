#pragma once

#include "platform/narrative/flow/Flowchart.h"

namespace Platform {

/// A command that sets a variable against a `value`: a literal of the variable's type, or "{$key}".
class VariableCommand : public Command {
public:
    static void Describe(TypeBuilder<VariableCommand>& type);

    std::vector<std::string> GetReferencedVariables() const override;

protected:
    Variable& Subject() const { return GetFlowchart().GetVariable(_key); }
    Value Operand() const;
    std::string Summarize(std::string_view operation) const;

private:
    std::string _key;
    std::string _value;
};

enum class SetOperator { Assign, Add, Subtract };
void Describe(TypeBuilder<SetOperator>& type);

/// Changes a variable. Only numbers can be added and subtracted.
class SetVariableCommand final : public VariableCommand {
public:
    static void Describe(TypeBuilder<SetVariableCommand>& type);

    std::string GetSummary() const override { return Summarize(NameOf(_op)); }

private:
    void OnEnter() override;

    SetOperator _op = SetOperator::Assign;
};

enum class CompareOperator { Equals, NotEquals, LessThan, GreaterThan };
void Describe(TypeBuilder<CompareOperator>& type);

/// Skips to its `Else` or `End` unless the comparison holds. Only numbers have an order.
class IfCommand final : public VariableCommand {
public:
    static void Describe(TypeBuilder<IfCommand>& type);

    std::string GetSummary() const override;

private:
    void OnEnter() override;
    bool Holds() const;

    CompareOperator _op = CompareOperator::Equals;
};

/// Begins what runs when the `If` before it did not hold.
class ElseCommand final : public Command {
public:
    static void Describe(TypeBuilder<ElseCommand>& type);

private:
    void OnEnter() override;
};

/// Closes an `If`.
class EndCommand final : public Command {
public:
    static void Describe(TypeBuilder<EndCommand>& type);

private:
    void OnEnter() override { Continue(); }
};

} // namespace Platform
