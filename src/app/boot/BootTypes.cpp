/*
 * Adds the boot scene's components and data and the service installers to the type registry, in
 * two calls whose classes are listed by hand, so a new one has to be added to a list.
 */
#include "app/boot/BootTypes.h"

#include "app/boot/BootController.h"
#include "app/boot/RestartReasonData.h"
#include "app/boot/SplashController.h"
#include "app/boot/SplashCurtain.h"
#include "app/installers/GameServiceInstaller.h"
#include "app/installers/SceneInstallers.h"
#include "app/installers/Test3DSceneInstaller.h"
#include "platform/reflection/TypeRegistry.h"

namespace Duskmere {

void RegisterBootTypes(TypeRegistry& types) {
    types.Add<BootController, SplashController, SplashCurtain, RestartReasonData>();
    types.Add<StaticServiceInstaller, GameServiceInstaller, UIServiceInstaller, MainHubServiceInstaller,
              BattleServiceInstaller, Test3DSceneInstaller>();
}

} // namespace Duskmere
