#pragma once

#include "platform/core/Handle.h"
#include "platform/tasks/Task.h"

namespace Platform {

class Block;
class IRandom;

/// Runs the functions of a scripting language for the menus that such scripts put up.
class IScriptEnvironment {
public:
    virtual ~IScriptEnvironment() = default;
    virtual void RunFunction(const std::string& function) = 0;
};

/// A menu of choices. `AddOption` is false when no button is left; an empty block or function runs nothing.
class IMenuDialog {
public:
    virtual ~IMenuDialog() = default;

    virtual void Clear() = 0;
    virtual void HideSayDialog() = 0;
    virtual bool AddOption(const std::string& text, bool interactable, bool hideOption, Handle<Block> targetBlock) = 0;
    virtual bool AddOption(const std::string& text, bool interactable, Handle<IScriptEnvironment> environment,
                           const std::string& function) = 0;
    virtual bool AddOption(const std::string& text, bool interactable, bool hideOption,
                           std::function<void()> action) = 0;
    virtual void ShowTimer(float duration, Handle<Block> targetBlock) = 0;
    /// The timer runs once the caller starts the routine.
    virtual std::function<Task<>()> ShowTimer(float duration, Handle<IScriptEnvironment> environment,
                                              const std::string& function) = 0;
    virtual bool IsActive() const = 0;
    virtual int DisplayedOptionsCount() const = 0;
    virtual void Shuffle(IRandom& random) = 0;
};

} // namespace Platform
