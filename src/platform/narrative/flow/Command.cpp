/*
 * Ties a command to its block and flowchart, and gives it the means to hand control back.
 * Continuing only tells the block which index is next; the block does the running. The flowchart
 * sets the link and index when it takes its parts, and the accessors rely on that.
 */
#include "platform/narrative/flow/Command.h"

#include "platform/narrative/flow/Flowchart.h"

namespace Platform {

void Command::Describe(TypeBuilder<Command>& type) {
    type.Base<Object>();
}

Block& Command::GetBlock() const {
    return *_block;
}

Flowchart& Command::GetFlowchart() const {
    return _block->GetFlowchart();
}

CommandInfo Command::GetInfo() const {
    // Present leaves this marker; a type without it gets empty texts and a white button.
    const auto* info = GetType().FindMarker<CommandInfo>();
    return info ? *info : CommandInfo{};
}

bool Command::MayCallBlock(const Block& block) const {
    return std::ranges::count(GetConnectedBlocks(), block.Name()) > 0;
}

bool Command::HasReference(const Variable& variable) const {
    return std::ranges::count(GetReferencedVariables(), variable.Key) > 0;
}

void Command::Present(TypeEditor& type, std::string element, CommandInfo info) {
    type.Named(std::move(element));
    type.Mark(std::move(info));
}

Color Command::Rgb(int red, int green, int blue) {
    const auto share = [](int level) { return static_cast<float>(level) / 255; };
    return {share(red), share(green), share(blue), 1};
}

std::vector<std::string> Command::BlockIfSet(const std::string& name) {
    // An empty name must not be listed, or the flowchart's check would report it as a block that
    // does not exist.
    return name.empty() ? std::vector<std::string>() : std::vector{name};
}

void Command::ContinueAt(int commandIndex) {
    _block->GoOnFrom(*this, commandIndex);
}

std::function<void()> Command::Continuation() {
    // The number is that of the current turn, so this has to be called during it. A callback made
    // in turn 7 does nothing once the block is in turn 8. After a mere stop the number still
    // matches, but the block then has no active command and ignores the call.
    return [self = Handle(this), block = _block, entry = _block->_entryCount] {
        if (self && block && block->_entryCount == entry) {
            self->Continue();
        }
    };
}

} // namespace Platform
