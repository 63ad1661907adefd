#include "app/installers/Test3DSceneInstaller.h"

#include "app/loading/AssetsLoaderService.h"
#include "characters/catalogue/CharacterService.h"
#include "characters/clothes/ClothesService.h"
#include "characters/inventory/InventoryService.h"
#include "characters/tags/TagsService.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/container/Container.h"
#include "platform/scene/Instantiator.h"
#include "ui/navigation/IScreensNavigationService.h"

namespace Duskmere {

namespace {

// Takes every request and keeps no state. Its queries therefore answer as empty stacks would: no
// current view, no checkpoint and no open popup, whatever was pushed before.
class InertNavigationService final : public Object, public IScreensNavigationService {
    using Id = const std::string&;
    using Enter = ScreenEnterAnimationType;
    using Exit = ScreenExitAnimationType;

    std::string CurrentView() const override { return {}; }
    void PopAllViews() override {}
    void SetView(Id, Enter, Exit, ScreenDataPtr) override {}
    void PushView(Id, Enter, ScreenDataPtr) override {}
    // The callback is dropped, here and in `PopPopup`, so code that waits for the exit animation
    // to finish does not go on in this scene.
    void PopView(Exit, OnExitAnimationFinishedDelegate) override {}
    void SetViewCheckpoint(Id) override {}
    void PopViewToCheckpoint(Id, Exit) override {}
    bool HasViewCheckpoint(Id) const override { return false; }
    void PushPopup(Id, bool, Enter, ScreenDataPtr, PopupBlockerTransparency, bool, bool) override {}
    void PopPopup(Exit, OnExitAnimationFinishedDelegate) override {}
    void SetPopupCheckpoint(Id) override {}
    void PopPopupToCheckpoint(Id, Exit) override {}
    bool HasPopupsOpened() const override { return false; }
    void PushOverallPopup(Id, Enter, ScreenDataPtr, int, PopupBlockerTransparency, bool, bool) override {}
    void PopOverallPopup(Id, Exit) override {}
    void ShowLoadingPopup() override {}
    void HideLoadingPopup() override {}
    void PushToast(Id, bool, Enter, ScreenDataPtr, PopupBlockerTransparency, bool) override {}
};

} // namespace

void Test3DSceneInstaller::InstallBindings(Container& container) {
    // Bound under one interface only; the UI scene binds the same class under four.
    container.Bind<AssetsLoaderService>().As<IAssetsLoaderService>();
    container.Bind<InventoryService>().As<IInventoryService>();
    // Both interfaces are bound, as in the full game, so that services which register stat
    // modifiers find where to do so.
    container.Bind<CharacterService>().As<ICharactersService, IStatModifierRegistrator>();
    container.Bind<ClothesService>().As<IClothesService>();
    container.Bind<InertNavigationService>().As<IScreensNavigationService>();
    container.Bind<TagsService>().As<ITagsService>();
}

} // namespace Duskmere
