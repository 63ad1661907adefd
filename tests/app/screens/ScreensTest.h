#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "support/databinding/BindingTest.h"
#include "ui/bars/UIBarsViewModel.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere::Testing {

using Names = std::vector<std::string>;
using Enter = ScreenEnterAnimationType;
using Exit = ScreenExitAnimationType;

/// Notes what the stacks tell a screen.
class WatchedViewModel final : public ViewModelBase {
public:
    void OnViewReady() override { Heard.emplace_back("ready"); }
    void OnPopupPushed() override { Heard.emplace_back("pushed"); }
    void OnPopupPopped() override { Heard.emplace_back("popped"); }
    void OnAllPopupsPopped() override { Heard.emplace_back("all popped"); }

    Names Heard;
};

/// The real stacks, asset loader and "ViewBase", without the game's features. The scene "FlowUI" holds them.
class ScreensTest : public Brindle::DataBinding::Testing::BindingTest {
protected:
    ScreensTest();

    template <class Service>
    Service& Get() {
        return *Scenes().FindScene("FlowUI")->GetContainer().Resolve<Service>();
    }
    IScreensNavigationService& Navigation() { return Get<IScreensNavigationService>(); }
    UIBarsViewModel& Bars() { return Get<UIBarsViewModel>(); }
    IEventBus& Bus() { return *Services().Resolve<IEventBus>(); }

    /// The last node of that name in the UI scene, active or not.
    Node& Named(std::string_view name);
    /// The screens under a node, from the back; one that does not show is in brackets.
    Names Under(std::string_view parent);
    Names Views() { return Under("ViewsLayer"); }
    Names Popups() { return Under("PopupsSlot"); }
};

/// With the UI scene loaded.
class StacksTest : public ScreensTest {
protected:
    StacksTest() { Scenes().LoadScene("FlowUI", LoadSceneMode::Additive); }

    /// Pushes the views without an animation, a frame apart.
    void Open(const Names& views);
};

} // namespace Duskmere::Testing
