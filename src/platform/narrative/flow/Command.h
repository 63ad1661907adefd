#pragma once

#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "platform/core/SourceLocation.h"
#include "platform/reflection/Describe.h"

namespace Platform {

class Block;
class Flowchart;
class TypeEditor;
class Variable;

/// How a kind of command is presented to authors.
struct CommandInfo {
    std::string Category;
    std::string Label;
    std::string HelpText;
    Color ButtonColor = Color::White();
};

/// One step of a block. Once entered it holds the block until it continues. It is injected with its flowchart.
class Command : public Object, public Authored {
public:
    static void Describe(TypeBuilder<Command>& type);

    /// Unique within the flowchart.
    int ItemId() const { return _itemId; }
    Block& GetBlock() const;
    Flowchart& GetFlowchart() const;

    CommandInfo GetInfo() const;
    /// Its parameters in a line. One that begins with "Error" is a fault of the script.
    virtual std::string GetSummary() const { return {}; }
    /// The names of the blocks that it may start.
    virtual std::vector<std::string> GetConnectedBlocks() const { return {}; }
    bool MayCallBlock(const Block& block) const;
    /// The keys of the variables that it uses; empty ones stand for literals.
    virtual std::vector<std::string> GetReferencedVariables() const { return {}; }
    bool HasReference(const Variable& variable) const;

protected:
    /// Gives the class its element's name, which is its own less "Command", and its presentation.
    static void Present(TypeEditor& type, std::string element, CommandInfo info);
    static Color Rgb(int red, int green, int blue);
    /// For a command that names one block, or none.
    static std::vector<std::string> BlockIfSet(const std::string& name);

    /// The flowchart's node became enabled.
    virtual void OnEnable() {}
    virtual void OnEnter() = 0;
    /// The block was stopped while this command held it.
    virtual void OnStopExecuting() {}
    virtual void OnReset() {}

    /// The block goes on at once when this is called from `OnEnter`, and otherwise at the next update.
    void Continue() { ContinueAt(_index + 1); }
    void ContinueAt(int commandIndex);
    /// `Continue` for later, which does nothing once the block has been stopped or started again.
    std::function<void()> Continuation();
    int CommandIndex() const { return _index; }

private:
    friend class Block;
    friend class Flowchart;

    Handle<Block> _block;
    int _index = 0;
    int _itemId = 0;
};

} // namespace Platform
