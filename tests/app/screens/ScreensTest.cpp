/*
 * Sets up the services and the scene bindings that screen tests run on, and lets them find nodes
 * and list screens. The constructor registers types and builds the shared services, while
 * StacksInstaller gives a scene's container the stacks, the loader and the navigation. Under
 * relies on Named, and Open pushes views through that navigation. They all look in the scene
 * "FlowUI", so it has to be loaded before they are called.
 */
#include "app/screens/ScreensTest.h"

#include "app/loading/AssetsLoaderService.h"
#include "foundation/eventbus/EventBus.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/animation/tweens/Tweener.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/SceneContext.h"
#include "ui/HelperTypes.h"
#include "ui/ScreenTypes.h"
#include "ui/hubqueue/MainHubPopupOpener.h"
#include "ui/messages/GenericMessagePopupQueue.h"
#include "ui/navigation/EngineScreensNavigationService.h"
#include "ui/stacks/PopupsManager.h"
#include "ui/stacks/ToastsManager.h"
#include "ui/stacks/ViewsManager.h"

namespace Duskmere::Testing {

class StacksInstaller final : public InstallerComponent {
public:
    void InstallBindings(Container& container) override {
        container.Bind<ViewsManager>().As<IViewsManager>();
        container.Bind<PopupsManager>().As<IPopupsManager>();
        container.Bind<ToastsManager>().As<IToastsManager>();
        container.Bind<EngineScreensNavigationService>().As<IScreensNavigationService>();
        container.Bind<AssetsLoaderService>().As<IUiLoaderService, AssetsLoaderService>();
        container.Bind<MainHubPopupOpener>();
        BindMessagePopup(container);
    }
};

ScreensTest::ScreensTest() {
    RegisterAnimationTypes(Types(), Assets());
    RegisterScreenTypes(Types());
    // For the kit's resizers.
    RegisterHelperTypes(Types());
    Types().Add<WatchedViewModel, StacksInstaller>();
    Services().Bind<Tweener>();
    Services().Bind<Tolvane::EventBus::Domain::EventBus>().As<IEventBus>();
    Services().Build();
}

Node& ScreensTest::Named(std::string_view name) {
    // Goes depth first and lets a later match replace an earlier one: of two siblings with the
    // name the second wins, and a node below wins over its own ancestor.
    const std::function<Node*(Node&)> last = [&](Node& node) -> Node* {
        Node* found = node.Name() == name ? &node : nullptr;
        for (const auto& child : node.Children()) {
            Node* below = last(*child);
            found = below ? below : found;
        }
        return found;
    };
    Node* found = nullptr;
    // The message popup may have been made since, as a root of its own.
    for (const auto& root : Scenes().FindScene("FlowUI")->Roots()) {
        // The first root with a match keeps it, so "last" is settled within one root and later
        // roots are not searched.
        found = found ? found : last(*root);
    }
    return *Handle(found);
}

Names ScreensTest::Under(std::string_view parent) {
    Names screens;
    for (const auto& screen : Named(parent).Children()) {
        screens.push_back(screen->IsActiveSelf() ? screen->Name() : "(" + screen->Name() + ")");
    }
    return screens;
}

void StacksTest::Open(const Names& views) {
    for (const std::string& view : views) {
        Navigation().PushView(view, Enter::None);
        // Running frames inside the loop keeps two pushes from falling in the same frame.
        RunFrames();
    }
}

} // namespace Duskmere::Testing
