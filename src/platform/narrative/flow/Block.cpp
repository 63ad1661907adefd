/*
 * Runs a list of commands by index and holds at the one that has not continued yet. A command ends
 * its turn by leaving a next index, which the loop takes up as soon as the command's entry
 * returns, or at the flowchart's next update. Looping, rather than entering the next command from
 * within the last, keeps long runs from deepening the stack.
 */
#include "platform/narrative/flow/Block.h"

#include "platform/core/Log.h"
#include "platform/core/ReportedError.h"
#include "platform/narrative/flow/Flowchart.h"

namespace Platform {

void Block::Describe(TypeBuilder<Block>& type) {
    type.Base<FlowchartPart>();
    type.Fields<&Block::_name>();
    type.Content<&Block::_commands>();
}

Flowchart& Block::GetFlowchart() const {
    return *_flowchart;
}

void Block::StartExecution(int commandIndex, std::function<void()> onComplete) {
    if (commandIndex < 0) {
        throw ArgumentOutOfRangeError(Format("The block '{0}' has no command {1}", _name, commandIndex));
    }
    // Must come before the new callback and index are stored, since it clears both.
    Stop();
    ++_executionCount;
    _onComplete = std::move(onComplete);
    _nextIndex = commandIndex;
    RunDueCommands();
}

void Block::Stop() {
    _nextIndex.reset();
    _onComplete = nullptr;
    // The command is let go before it is told, so a Continue from its stop handler has no effect.
    if (const auto command = std::exchange(_activeCommand, nullptr)) {
        command->OnStopExecuting();
    }
}

void Block::GoOnFrom(const Command& command, int commandIndex) {
    // Ignores a command that has already continued or been stopped, so a second call cannot skip a
    // step.
    if (_activeCommand.Get() == &command) {
        _activeCommand = nullptr;
        _nextIndex = commandIndex;
    }
}

void Block::RunDueCommands() {
    // Keeps the flowchart alive through the loop, as a command or callback may cause its removal.
    const auto flowchart = _flowchart.Lock();
    while (const std::optional<int> index = std::exchange(_nextIndex, std::nullopt)) {
        // An index at or past the end completes the block: with three commands, that is 3. The
        // callback is taken out first, so it can start this block again with another.
        if (*index < std::ssize(_commands)) {
            Enter(*_commands[*index]);
        } else if (const auto onComplete = std::exchange(_onComplete, nullptr)) {
            onComplete();
        }
    }
}

void Block::Enter(Command& command) {
    // Counted before the command runs, so that a continuation it makes carries the number of this
    // turn.
    ++_entryCount;
    _activeCommand = &command;
    try {
        command.OnEnter();
    } catch (const std::exception& failure) {
        if (!dynamic_cast<const ReportedError*>(&failure)) {
            Log::Error(Format("{0} (at {1})", failure.what(), command.Origin()));
        }
        // A command that could not start would otherwise hold the block for ever.
        Stop();
        _flowchart->CommandFailed(std::current_exception());
    }
}

} // namespace Platform
