#pragma once

#include "ui/screens/ViewModelBase.h"

namespace Platform {
class SceneManager;
}

namespace Duskmere {

class BattleBindable;

/// The view over a battle, with the button that leaves it.
class BattleMenuViewModel final : public ViewModelBase {
public:
    CommandProperty ExitButtonCommand{this, "ExitButtonCommand", &BattleMenuViewModel::OnExitButtonClicked};

    static void Describe(TypeBuilder<BattleMenuViewModel>& type);

private:
    void OnStart() override;
    void OnExitButtonClicked();

    Injected<SceneManager> _scenes;
    Handle<BattleBindable> _battleBindable;
};

} // namespace Duskmere
