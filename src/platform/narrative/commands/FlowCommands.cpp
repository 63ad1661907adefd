/*
 * Two commands that steer a block: one leaves it for another block, the other holds it for some
 * seconds and then calls its continuation.
 */
#include "platform/narrative/commands/FlowCommands.h"

#include "platform/tasks/Waits.h"

namespace Platform {

namespace {

// Takes `action` by value, so that the coroutine's frame keeps it across the wait.
Task<> CallAfter(float seconds, std::function<void()> action) {
    co_await DelaySeconds(seconds);
    action();
}

} // namespace

void CallCommand::Describe(TypeBuilder<CallCommand>& type) {
    type.Base<Command>();
    Present(type, "Call", {"Flow", "Call", "Goes on in another block"});
    type.Fields<&CallCommand::_targetBlock>();
}

std::string CallCommand::GetSummary() const {
    return _targetBlock.empty() ? "Error: No target block selected" : _targetBlock;
}

void CallCommand::OnEnter() {
    // Stops first: in the other order, a block that calls itself would be stopped right after its
    // start.
    GetBlock().Stop();
    GetFlowchart().ExecuteBlock(_targetBlock);
}

void WaitCommand::Describe(TypeBuilder<WaitCommand>& type) {
    type.Base<Command>();
    Present(type, "Wait", {"Flow", "Wait", "Waits for some seconds"});
    type.Fields<&WaitCommand::_duration>();
}

void WaitCommand::OnEnter() {
    Flowchart& flowchart = GetFlowchart();
    // The duration is read once, on entry, so a later change of a variable does not alter a
    // running wait.
    flowchart.RunUntilDestroyed(CallAfter(_duration.Get(flowchart), Continuation()));
}

} // namespace Platform
