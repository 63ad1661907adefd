#pragma once

#include "platform/narrative/flow/Command.h"
#include "platform/narrative/flow/Variable.h"

namespace Platform {

/// A named run of commands. Several blocks of a flowchart can run at once.
class Block final : public FlowchartPart {
public:
    static void Describe(TypeBuilder<Block>& type);

    const std::string& Name() const { return _name; }
    Flowchart& GetFlowchart() const;
    const std::vector<std::shared_ptr<Command>>& Commands() const { return _commands; }

    /// Runs at once, as far as the first command that waits. A block that is running starts afresh.
    void StartExecution(int commandIndex = 0, std::function<void()> onComplete = nullptr);
    /// The completion callback is not called.
    void Stop();
    bool IsExecuting() const { return _activeCommand || _nextIndex; }
    /// The command that holds it; empty when none does.
    const Handle<Command>& ActiveCommand() const { return _activeCommand; }
    /// How many times it has been started.
    int ExecutionCount() const { return _executionCount; }

private:
    friend class Command;
    friend class Flowchart;

    void GoOnFrom(const Command& command, int commandIndex);
    void RunDueCommands();
    void Enter(Command& command);

    std::string _name;
    std::vector<std::shared_ptr<Command>> _commands;

    Handle<Flowchart> _flowchart;
    Handle<Command> _activeCommand;
    std::optional<int> _nextIndex;
    std::function<void()> _onComplete;
    int _executionCount = 0;
    /// Tells a command's late callback from one of its present turn.
    int _entryCount = 0;
};

} // namespace Platform
