/*
 * Prefetches the splash picture when the component is created, and on start sets up attribution,
 * reports the opening and begins to load the splash scene.
 */
#include "app/boot/BootController.h"

#include "app/boot/ShellFailureNotice.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/render/sprites/Sprite.h"
#include "ui/scenes/SceneLoader.h"

namespace Duskmere {

void BootController::Describe(TypeBuilder<BootController>& type) {
    using Self = BootController;
    type.Base<Component>();
    type.Fields<&Self::_splashPicture>();
    type.Inject<&Self::_renderer, &Self::_sceneLoader, &Self::_uaManager, &Self::_eventTracker,
                &Self::_shellFailures>();
}

void BootController::OnCreate() {
    // The picture is optional; without one nothing is prefetched.
    if (_splashPicture) {
        _renderer->Prefetch(*_splashPicture);
    }
}

void BootController::OnStart() {
    _uaManager->Initialize();
    _eventTracker->TrackAppOpen(nullptr);
    // Nobody awaits this task, so OpenSplash has to catch and report a failed load itself.
    OpenSplash().Forget();
}

Task<> BootController::OpenSplash() {
    try {
        co_await _sceneLoader->LoadSplashScreen();
    } catch (const std::exception&) {
        _shellFailures->Report(std::current_exception());
    }
}

} // namespace Duskmere
