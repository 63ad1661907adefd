#pragma once

#include "story/telling/commands/StoryCommand.h"

namespace Platform {
class IRandom;
}

namespace Duskmere {

class MenuDialog;

/// Adds one option to the menu, and goes on at once.
class MenuCommand final : public StoryCommand, public ILocalizable {
public:
    static void Describe(TypeBuilder<MenuCommand>& type);

    /// When set, it becomes the active menu.
    Handle<MenuDialog> SetMenuDialog;

    std::string GetSummary() const override;
    std::vector<std::string> GetConnectedBlocks() const override { return BlockIfSet(_targetBlock); }
    std::vector<std::string> GetReferencedVariables() const override;

    std::string GetStandardText() const override { return _text; }
    void SetStandardText(std::string standardText) override { _text = std::move(standardText); }
    std::string GetDescription() const override { return _description; }
    std::string GetStringId() const override;

private:
    void OnEnter() override;

    std::string _text = "Option Text";
    std::string _description;
    std::string _targetBlock;
    bool _hideIfVisited = false;
    BooleanData _interactable{true};
    BooleanData _hideThisOption{false};
};

/// Gives the player only so long to choose.
class MenuTimerCommand final : public StoryCommand {
public:
    static void Describe(TypeBuilder<MenuTimerCommand>& type);

    std::string GetSummary() const override;
    std::vector<std::string> GetConnectedBlocks() const override { return BlockIfSet(_targetBlock); }
    std::vector<std::string> GetReferencedVariables() const override { return {_duration.Key()}; }

private:
    void OnEnable() override;
    void OnEnter() override;

    FloatData _duration{1};
    std::string _targetBlock;
    /// Where older scripts keep the duration.
    float _durationOLD = 0;
};

/// Puts the options in another order: a new one every time, or the same for as long as the story plays.
class MenuShuffleCommand final : public StoryCommand {
public:
    enum class Mode { Every, Once };

    static void Describe(TypeBuilder<MenuShuffleCommand>& type);

    std::string GetSummary() const override;

private:
    static constexpr int NoSeed = -1;

    void OnEnter() override;

    Mode _shuffleMode = Mode::Once;
    int _seed = NoSeed;
    Injected<IRandom> _random;
};

void Describe(TypeBuilder<MenuShuffleCommand::Mode>& type);

/// Takes the options of a menu away.
class ClearMenuCommand final : public StoryCommand {
public:
    static void Describe(TypeBuilder<ClearMenuCommand>& type);

    std::string GetSummary() const override;

private:
    void OnEnter() override;

    Handle<MenuDialog> _menuDialog;
};

} // namespace Duskmere
