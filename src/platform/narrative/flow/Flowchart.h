#pragma once

#include "platform/assets/AssetCheck.h"
#include "platform/narrative/flow/Block.h"

namespace Platform {

/// A story script: its variables and its blocks. Blocks that wait keep their place while the node is inactive.
class Flowchart final : public Component, public ISelfChecking {
public:
    static constexpr char StartBlockName[] = "Start";

    static void Describe(TypeBuilder<Flowchart>& type);

    /// What the ids of its texts are built on: the node's name, unless one is authored.
    std::string LocalizationId() const;

    const std::vector<Handle<Block>>& Blocks() const { return _blocks; }
    /// Empty when there is none.
    Handle<Block> FindBlock(std::string_view name) const;
    /// A missing block is logged.
    void ExecuteBlock(std::string_view name, int commandIndex = 0, std::function<void()> onComplete = nullptr);
    void StopAllBlocks();
    bool HasExecutingBlocks() const;
    /// Called with the failure when a command fails as it starts, after it is logged (unless it had been reported
    /// already) and its block has stopped: the story cannot go on as written. Without one, the other blocks go on.
    void OnCommandFailed(std::function<void(const std::exception_ptr&)> handler) {
        _commandFailed = std::move(handler);
    }
    /// Its blocks call it for a command that throws as it starts; a command whose failure comes later, from what it
    /// waits on, calls it itself, once the failure is logged.
    void CommandFailed(const std::exception_ptr& failure);

    /// Those of a class or interface, in authored order.
    template <class T = Command>
    std::vector<Handle<T>> GetCommands() const {
        std::vector<Handle<T>> found;
        for (const Handle<Command>& command : _commands) {
            if (const auto match = command.template As<T>()) {
                found.push_back(match);
            }
        }
        return found;
    }
    void ResetCommands();

    /// Empty when there is none.
    Handle<Variable> FindVariable(std::string_view key) const;
    /// Throws `KeyNotFoundError` unless the key has a variable of that class.
    template <class T = Variable>
    T& GetVariable(std::string_view key) const {
        const auto variable = FindVariable(key).template As<T>();
        if (!variable) {
            FailOnVariable(key, TypeOf<T>());
        }
        return *variable;
    }
    void AddVariable(std::shared_ptr<Variable> variable);
    /// Replaces each "{$key}" with that variable's value.
    std::string SubstituteVariables(std::string text) const;

    void Check(AssetCheck& check) const override;

private:
    friend class Block;
    using Parts = std::vector<std::shared_ptr<FlowchartPart>>;

    void OnEnable() override;
    void OnAnimate() override;

    void SetParts(Parts parts);
    void Adopt(Block& block);
    void InjectCommands();
    void CheckBlock(AssetCheck& check, const Block& block) const;
    void CheckCommand(AssetCheck& check, const Command& command) const;
    [[noreturn]] static void FailOnVariable(std::string_view key, const Type& type);

    std::string _localizationId;
    Parts _parts;
    Injected<Container> _container;

    std::vector<Handle<Block>> _blocks;
    std::vector<Handle<Command>> _commands;
    std::function<void(const std::exception_ptr&)> _commandFailed;
};

} // namespace Platform
