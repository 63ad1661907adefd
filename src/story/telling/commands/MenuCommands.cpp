/*
 * Builds a multiple choice menu out of successive commands in a block. Each menu command adds one
 * option to the dialog found through the flowchart's node, and further commands can put a time
 * limit on the choice, shuffle the options or clear them. They all continue at once without
 * waiting for the player, so the dialog is what holds the options and their target blocks. A
 * missing dialog turns a command into a step that does nothing to the menu.
 */
#include "story/telling/commands/MenuCommands.h"

#include "platform/core/Random.h"
#include "story/telling/dialogs/MenuDialog.h"

namespace Duskmere {

namespace {

constexpr char NoTargetBlock[] = "Error: No target block selected";
// Seeds are drawn from zero upwards, so a drawn seed cannot be mistaken for NoSeed, which is -1.
constexpr int SeedCount = 1000000;

Handle<MenuDialog> MenuFor(const Command& command) {
    return MenuDialog::GetMenuDialog(command.GetFlowchart().GetNode());
}

} // namespace

void MenuCommand::Describe(TypeBuilder<MenuCommand>& type) {
    using Self = MenuCommand;
    type.Base<StoryCommand>();
    Present(type, "Menu", {"Narrative", "Menu", "Displays a button in a multiple choice menu", DialogueColor()});
    type.Content<&Self::_text>();
    type.Fields<&Self::_description, &Self::_targetBlock, &Self::_hideIfVisited, &Self::_interactable,
                &Self::SetMenuDialog, &Self::_hideThisOption>();
}

std::string MenuCommand::GetSummary() const {
    if (_targetBlock.empty()) {
        return NoTargetBlock;
    }
    // Text "Leave" with target "Street" reads "Leave : Street". A missing target is reported
    // before missing text.
    return _text.empty() ? "Error: No button text selected" : _text + " : " + _targetBlock;
}

std::vector<std::string> MenuCommand::GetReferencedVariables() const {
    return {_interactable.Key(), _hideThisOption.Key()};
}

std::string MenuCommand::GetStringId() const {
    // With localization id "Intro" and item 7 the key is "MENU.Intro.7". The option's text is no
    // part of it, so rewording the option keeps its key.
    return Format("MENU.{0}.{1}", GetFlowchart().LocalizationId(), ItemId());
}

void MenuCommand::OnEnter() {
    if (SetMenuDialog) {
        // This is set before the menu is looked up below, and it stays set for later commands,
        // since the active menu is shared by all of them.
        MenuDialog::ActiveMenuDialog = SetMenuDialog;
    }
    const Flowchart& flowchart = GetFlowchart();
    const Handle<Block> target = flowchart.FindBlock(_targetBlock);
    // A target that has run once is enough to hide the option when _hideIfVisited is on. A block
    // name that is not found cannot count as visited, so then only _hideThisOption can hide it.
    const bool isHidden = (_hideIfVisited && target && target->ExecutionCount() > 0) || _hideThisOption.Get(flowchart);
    if (const auto menu = MenuFor(*this)) {
        menu->SetActive(true);
        // A hidden option is still handed to the menu, with the flag, rather than left out.
        menu->AddOption(flowchart.SubstituteVariables(_text), _interactable.Get(flowchart), isHidden, target);
    }
    Continue();
}

void MenuTimerCommand::Describe(TypeBuilder<MenuTimerCommand>& type) {
    using Self = MenuTimerCommand;
    type.Base<StoryCommand>();
    Present(type, "MenuTimer",
            {"Narrative", "Menu Timer",
             "Displays a timer bar and executes a target block if the player fails to select a menu option in time.",
             DialogueColor()});
    type.Fields<&Self::_duration, &Self::_targetBlock, &Self::_durationOLD>();
}

std::string MenuTimerCommand::GetSummary() const {
    return _targetBlock.empty() ? NoTargetBlock : _targetBlock;
}

void MenuTimerCommand::OnEnable() {
    // Zero means there is nothing to carry over. An old value of 5 moves into _duration and leaves
    // zero behind, so enabling the command again does not overwrite the duration.
    if (_durationOLD != 0) {
        _duration.Set(GetFlowchart(), std::exchange(_durationOLD, 0));
    }
}

void MenuTimerCommand::OnEnter() {
    const Handle<Block> target = GetFlowchart().FindBlock(_targetBlock);
    // Without a target there would be no block to run when the time is up, so no timer is shown.
    if (const auto menu = MenuFor(*this); menu && target) {
        menu->ShowTimer(_duration.Get(GetFlowchart()), target);
    }
    Continue();
}

void Describe(TypeBuilder<MenuShuffleCommand::Mode>& type) {
    type.Values<MenuShuffleCommand::Mode::Every, MenuShuffleCommand::Mode::Once>();
}

void MenuShuffleCommand::Describe(TypeBuilder<MenuShuffleCommand>& type) {
    using Self = MenuShuffleCommand;
    type.Base<StoryCommand>();
    Present(type, "MenuShuffle",
            {"Narrative", "Menu Shuffle", "Shuffle the order of the items in a Taleflow Menu", DialogueColor()});
    type.Fields<&Self::_shuffleMode, &Self::_seed>();
    type.Inject<&Self::_random>();
}

std::string MenuShuffleCommand::GetSummary() const {
    return NameOf(_shuffleMode);
}

void MenuShuffleCommand::OnEnter() {
    // Once draws a seed only while it has none, and Every replaces it on each entry.
    if (_shuffleMode == Mode::Every || _seed == NoSeed) {
        _seed = _random->NextInt(0, SeedCount);
    }
    if (const auto menu = MenuFor(*this)) {
        // The generator is built anew from the stored seed, so in Once mode each entry shuffles
        // with the same sequence of numbers.
        SeededRandom order(_seed);
        menu->Shuffle(order);
    }
    Continue();
}

void ClearMenuCommand::Describe(TypeBuilder<ClearMenuCommand>& type) {
    type.Base<StoryCommand>();
    Present(type, "ClearMenu", {"Narrative", "Clear Menu", "Clears the options from a menu dialogue", DialogueColor()});
    type.Fields<&ClearMenuCommand::_menuDialog>();
}

std::string ClearMenuCommand::GetSummary() const {
    return _menuDialog ? _menuDialog->GetNode().Name() : "Error: No menu dialog object selected";
}

/// Without a menu there is nothing to clear, and the story goes on rather than halting here.
void ClearMenuCommand::OnEnter() {
    if (_menuDialog) {
        _menuDialog->Clear();
    }
    Continue();
}

} // namespace Duskmere
