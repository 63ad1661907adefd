/*
 * Closes screens from buttons: the base holds the exit animation, and the subclasses answer a
 * press with a pop of a view, of a popup or of the views down to a checkpoint. NavigationButton
 * calls OnButtonPressed inside its own try block, so a pop that throws a `std::exception` ends in
 * GiveUp.
 */
#pragma once

#include "ui/navigation/NavigationButton.h"

namespace Duskmere {

/// A button that closes a screen, with an exit animation of its choice.
class BackButton : public NavigationButton {
public:
    static void Describe(TypeBuilder<BackButton>& type);

protected:
    ScreenExitAnimationType _exitAnimationType = ScreenExitAnimationType::None;
};

class CloseViewBackButton : public BackButton {
protected:
    void OnButtonPressed() override { _screensNavigationService->PopView(_exitAnimationType); }
};

class BackButtonClosePopup final : public BackButton {
private:
    void OnButtonPressed() override { _screensNavigationService->PopPopup(_exitAnimationType); }
};

class BackButtonCloseViewToCheckpoint final : public BackButton {
public:
    static void Describe(TypeBuilder<BackButtonCloseViewToCheckpoint>& type);

private:
    void OnButtonPressed() override { _screensNavigationService->PopViewToCheckpoint(_checkpoint, _exitAnimationType); }

    std::string _checkpoint;
};

} // namespace Duskmere
