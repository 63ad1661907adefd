/*
 * Lets a block change variables and branch on them. A command finds its variable by key in the
 * flowchart and works out its operand from text each time it is entered. There is no tree of
 * branches: If, Else and End are plain entries in the block's list, and a shared forward scan
 * finds the index to go on at. A branch that was taken runs on into its Else, which then jumps
 * past the End.
 */
#include "platform/narrative/commands/VariableCommands.h"

#include "platform/narrative/text/StringSubstituter.h"

namespace Platform {

namespace {

// A value that is not an int is read as a float, so the caller must pass a number. A double holds
// a 32-bit int exactly, which a float would not.
double NumberIn(const Value& value) {
    return value.Is<int>() ? static_cast<double>(value.As<int>()) : static_cast<double>(value.As<float>());
}

/// The place after the `Else` or `End` that closes the branch which begins at `index`.
int AfterBranch(const Block& block, int index) {
    // Counts the Ifs opened within this branch, so that their Else and End are passed over. With
    // If 0, Set 1, If 2, End 3, Else 4, Set 5, End 6, the scan from 0 has depth 1 after 2 and 0
    // after 3, stops at 4 and returns 5.
    int depth = 0;
    while (++index < std::ssize(block.Commands())) {
        const Type& type = block.Commands()[index]->GetType();
        const bool isEnd = type == TypeOf<EndCommand>();
        if (depth == 0 && (isEnd || type == TypeOf<ElseCommand>())) {
            // One past the match, because entering the Else itself would skip the branch that is
            // due. After a last End this equals the block's size, which completes the block.
            return index + 1;
        }
        depth += type == TypeOf<IfCommand>() ? 1 : isEnd ? -1 : 0;
    }
    throw InvalidOperationError("An If needs an End");
}

} // namespace

void VariableCommand::Describe(TypeBuilder<VariableCommand>& type) {
    type.Base<Command>();
    type.Fields<&VariableCommand::_key, &VariableCommand::_value>();
}

std::vector<std::string> VariableCommand::GetReferencedVariables() const {
    return {_key, VariableKeyIn(_value)};
}

Value VariableCommand::Operand() const {
    const std::string key = VariableKeyIn(_value);
    // A literal takes the type of the subject, while a referenced variable keeps its own.
    return key.empty() ? Subject().ValueType().Parse(_value) : GetFlowchart().GetVariable(key).GetBoxed();
}

std::string VariableCommand::Summarize(std::string_view operation) const {
    return Format("{0} {1} {2}", _key, operation, Operand());
}

void Describe(TypeBuilder<SetOperator>& type) {
    type.Values<SetOperator::Assign, SetOperator::Add, SetOperator::Subtract>();
}

void SetVariableCommand::Describe(TypeBuilder<SetVariableCommand>& type) {
    type.Base<VariableCommand>();
    Present(type, "SetVariable", {"Variable", "Set Variable", "Changes the value of a variable"});
    type.Fields<&SetVariableCommand::_op>();
}

void SetVariableCommand::OnEnter() {
    Variable& variable = Subject();
    if (_op == SetOperator::Assign) {
        variable.SetBoxed(Operand());
    } else {
        const Value before = variable.GetBoxed();
        const double after = NumberIn(before) + (_op == SetOperator::Add ? 1 : -1) * NumberIn(Operand());
        // The result returns to the type the variable had: int 5 plus float 1.5 is 6.5 and is
        // stored as 6, since the cast drops the fraction.
        variable.SetBoxed(before.Is<int>() ? Box(static_cast<int>(after)) : Box(static_cast<float>(after)));
    }
    Continue();
}

void Describe(TypeBuilder<CompareOperator>& type) {
    using enum CompareOperator;
    type.Values<Equals, NotEquals, LessThan, GreaterThan>();
}

void IfCommand::Describe(TypeBuilder<IfCommand>& type) {
    type.Base<VariableCommand>();
    Present(type, "If", {"Flow", "If", "Runs the commands below it when a comparison holds"});
    type.Fields<&IfCommand::_op>();
}

std::string IfCommand::GetSummary() const {
    // Called only for its error, so that a missing End shows up when the flowchart is checked and
    // not first when the story runs.
    AfterBranch(GetBlock(), CommandIndex());
    return Summarize(NameOf(_op));
}

void IfCommand::OnEnter() {
    ContinueAt(Holds() ? CommandIndex() + 1 : AfterBranch(GetBlock(), CommandIndex()));
}

bool IfCommand::Holds() const {
    const Value left = Subject().GetBoxed();
    const Value right = Operand();
    switch (_op) {
    case CompareOperator::Equals: return left == right;
    case CompareOperator::NotEquals: return left != right;
    case CompareOperator::LessThan: return NumberIn(left) < NumberIn(right);
    case CompareOperator::GreaterThan: return NumberIn(left) > NumberIn(right);
    }
    return false;
}

void ElseCommand::Describe(TypeBuilder<ElseCommand>& type) {
    type.Base<Command>();
    Present(type, "Else", {"Flow", "Else", "Runs the commands below it when the If above did not hold"});
}

void ElseCommand::OnEnter() {
    // Reached when the If's branch has run to its end, since an If that does not hold lands behind
    // this command.
    ContinueAt(AfterBranch(GetBlock(), CommandIndex()));
}

void EndCommand::Describe(TypeBuilder<EndCommand>& type) {
    type.Base<Command>();
    Present(type, "End", {"Flow", "End If", "Closes an If"});
}

} // namespace Platform
