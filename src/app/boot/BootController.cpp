#include "app/boot/BootController.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/scenes/SceneLoader.h"

namespace Duskmere {

void BootController::Describe(TypeBuilder<BootController>& type) {
    using Self = BootController;
    type.Base<Component>();
    type.Inject<&Self::_sceneLoader, &Self::_uaManager, &Self::_eventTracker>();
}

void BootController::OnStart() {
    _uaManager->Initialize();
    _eventTracker->TrackAppOpen(nullptr);
    _sceneLoader->LoadSplashScreen().Forget();
}

} // namespace Duskmere
