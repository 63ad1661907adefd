/*
 * Holds a story's blocks and variables as one list of parts, and derives from it the lists of
 * blocks and commands that the other methods walk. The parts must be set before injection, which
 * passes over the derived commands. From then on each update resumes the blocks whose commands
 * have continued in the meantime. A separate check looks through the whole script for mistakes
 * without running it.
 */
#include "platform/narrative/flow/Flowchart.h"

#include "platform/container/Container.h"
#include "platform/core/Log.h"
#include "platform/narrative/text/StringSubstituter.h"

namespace Platform {

namespace {

std::string NoBlock(std::string_view name) {
    return Format("There is no block '{0}'", name);
}

} // namespace

void Flowchart::Describe(TypeBuilder<Flowchart>& type) {
    using Self = Flowchart;
    type.Base<Component>();
    type.Fields<&Self::_localizationId>();
    type.Content<&Self::_parts, &Self::SetParts>();
    type.Inject<&Self::_container>();
    // The commands are injected by the container, which is itself injected, so this has to wait
    // until the flowchart has it.
    type.AfterInjection<&Self::InjectCommands>();
}

std::string Flowchart::LocalizationId() const {
    // Without an id of its own, the flowchart's id changes when its node is renamed.
    return _localizationId.empty() ? GetNode().Name() : _localizationId;
}

Handle<Block> Flowchart::FindBlock(std::string_view name) const {
    // The first match wins, so a later block of the same name cannot be reached by name.
    const auto found = std::ranges::find_if(_blocks, [&](const auto& block) { return block->Name() == name; });
    return found == _blocks.end() ? nullptr : *found;
}

void Flowchart::ExecuteBlock(std::string_view name, int commandIndex, std::function<void()> onComplete) {
    if (const auto block = FindBlock(name)) {
        block->StartExecution(commandIndex, std::move(onComplete));
    } else {
        // A missing block is logged and not thrown, and the completion callback is then not
        // called.
        Log::Error(Format("{0} (at {1})", NoBlock(name), Origin()));
    }
}

void Flowchart::StopAllBlocks() {
    for (const auto& block : _blocks) {
        block->Stop();
    }
}

void Flowchart::CommandFailed(const std::exception_ptr& failure) {
    // Without a handler the failure goes no further; the block has stopped by now in either case.
    if (_commandFailed) {
        // Held, since giving the story up may destroy this flowchart.
        const auto handler = _commandFailed;
        handler(failure);
    }
}

bool Flowchart::HasExecutingBlocks() const {
    return std::ranges::any_of(_blocks, [](const auto& block) { return block->IsExecuting(); });
}

void Flowchart::ResetCommands() {
    for (const auto& command : _commands) {
        command->OnReset();
    }
}

Handle<Variable> Flowchart::FindVariable(std::string_view key) const {
    // Searches the parts themselves, so variables added while the story runs are found as well. Of
    // two with the same key, the earlier one counts.
    for (const auto& part : _parts) {
        if (auto* variable = dynamic_cast<Variable*>(part.get()); variable && variable->Key == key) {
            return variable;
        }
    }
    return nullptr;
}

void Flowchart::AddVariable(std::shared_ptr<Variable> variable) {
    // The derived lists need no update, as they hold only blocks and commands.
    _parts.push_back(std::move(variable));
}

std::string Flowchart::SubstituteVariables(std::string text) const {
    return StringSubstituter().Substitute(std::move(text), std::array{Handle<const Flowchart>(this)});
}

void Flowchart::OnEnable() {
    for (const auto& command : _commands) {
        command->OnEnable();
    }
}

void Flowchart::OnAnimate() {
    for (const auto& block : _blocks) {
        // Takes up commands that continued outside their own entry, such as after a wait. A block
        // with no index due does nothing here.
        block->RunDueCommands();
    }
}

void Flowchart::SetParts(Parts parts) {
    _parts = std::move(parts);
    // Both lists are rebuilt, so that setting the parts again leaves no handles to earlier ones.
    _blocks.clear();
    _commands.clear();
    for (const auto& part : _parts) {
        if (auto* block = dynamic_cast<Block*>(part.get())) {
            Adopt(*block);
        }
    }
}

void Flowchart::Adopt(Block& block) {
    block._flowchart = this;
    _blocks.emplace_back(&block);
    for (int index = 0; const auto& command : block.Commands()) {
        command->_block = &block;
        command->_index = index++;
        // The size before the command is added serves as its id. After a first block of three
        // commands, the second block begins with id 3 but index 0. Inserting a command therefore
        // shifts the ids of those behind it.
        command->_itemId = static_cast<int>(_commands.size());
        _commands.emplace_back(command);
    }
}

void Flowchart::InjectCommands() {
    for (const auto& command : _commands) {
        _container->Inject(*command);
    }
}

void Flowchart::Check(AssetCheck& check) const {
    if (!FindBlock(StartBlockName)) {
        check.Report(Origin(), NoBlock(StartBlockName));
    }
    for (const auto& block : _blocks) {
        CheckBlock(check, *block);
    }
    for (const auto& command : _commands) {
        // Summaries and variable lookups can throw, as for an If without its End, and the failure
        // should be reported at the command that caused it.
        check.ReportFailures(command->Origin(), [&] { CheckCommand(check, *command); });
    }
}

void Flowchart::CheckBlock(AssetCheck& check, const Block& block) const {
    // Looks at the commands of all blocks, so a block that only calls itself still counts as
    // called.
    const auto callsIt = [&](const auto& command) { return command->MayCallBlock(block); };
    // The lookup gives the first block of that name, so getting a different one means that this is
    // a later duplicate. The start block is exempt from the second test, as it needs no caller.
    if (FindBlock(block.Name()).Get() != &block) {
        check.Report(block.Origin(), Format("There is a block '{0}' already", block.Name()));
    } else if (block.Name() != StartBlockName && std::ranges::none_of(_commands, callsIt)) {
        check.Report(block.Origin(), Format("Nothing calls the block '{0}'", block.Name()));
    }
}

void Flowchart::CheckCommand(AssetCheck& check, const Command& command) const {
    if (const std::string summary = command.GetSummary(); summary.starts_with("Error")) {
        check.Report(command.Origin(), summary);
    }
    for (const std::string& name : command.GetConnectedBlocks()) {
        if (!FindBlock(name)) {
            check.Report(command.Origin(), NoBlock(name));
        }
    }
    for (const std::string& key : command.GetReferencedVariables()) {
        if (!key.empty()) {
            // The result is not used; the call is made because it fails when there is no such
            // variable.
            GetVariable(key);
        }
    }
}

void Flowchart::FailOnVariable(std::string_view key, const Type& type) {
    throw KeyNotFoundError(Format("There is no {0} '{1}'", type, key));
}

} // namespace Platform
