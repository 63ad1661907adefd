/*
 * Registers the element registry by its type and the tutorial manager through a factory that
 * passes it the configured catalogue and overlay.
 */
#include "app/installers/TutorialManagerInstaller.h"

#include "platform/container/Container.h"

namespace Tolvane::Weyrholt::Client {

void TutorialManagerInstaller::Describe(TypeBuilder<TutorialManagerInstaller>& type) {
    type.Base<BaseTLInstaller>();
    type.Fields<&TutorialManagerInstaller::_config, &TutorialManagerInstaller::_overlayLayer>();
}

void TutorialManagerInstaller::Install(Container& container) {
    // Copies both shared pointers, so the factory can run after this installer is gone.
    const auto createManager = [config = _config, overlay = _overlayLayer](Container& context) {
        return context.Create<TutorialManager>(config, overlay);
    };
    container.Bind<UIElementsTutorialRegistry>().As<IUIElementsTutorialRegistry>();
    container.BindFactory<TutorialManager>(createManager).As<ITutorialManager>();
}

} // namespace Tolvane::Weyrholt::Client
