/*
 * Declares two steps of a block: one leads to another block, which it reports by name as its
 * connection, and one takes its seconds from variable data and reports the key behind them.
 */
#pragma once

#include "platform/narrative/flow/VariableData.h"

namespace Platform {

/// Leaves its block for another.
class CallCommand final : public Command {
public:
    static void Describe(TypeBuilder<CallCommand>& type);

    std::string GetSummary() const override;
    std::vector<std::string> GetConnectedBlocks() const override { return BlockIfSet(_targetBlock); }

private:
    void OnEnter() override;

    std::string _targetBlock;
};

/// Holds its block for some seconds.
class WaitCommand final : public Command {
public:
    static void Describe(TypeBuilder<WaitCommand>& type);

    std::string GetSummary() const override { return _duration.GetDescription(); }
    std::vector<std::string> GetReferencedVariables() const override { return {_duration.Key()}; }

private:
    void OnEnter() override;

    // The braces give one second as the starting value, for a script that sets none.
    FloatData _duration{1};
};

} // namespace Platform
