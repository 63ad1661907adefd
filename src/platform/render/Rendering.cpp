#include "platform/render/Rendering.h"

#include "platform/Engine.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/container/Container.h"
#include "platform/device/Files.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/cameras/Camera.h"
#include "platform/render/cameras/VirtualCamera.h"
#include "platform/render/display/IDisplay.h"
#include "platform/render/display/Screen.h"
#include "platform/render/sprites/Sprite.h"
#include "platform/render/world/Avatar.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/render/world/SortingGroup.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/render/world/WorldBar.h"
#include "platform/render/world/WorldLabel.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/MainLoop.h"

namespace Platform {
namespace {

/// The library gives a failure the file's name.
AssetLibrary::Importer SpriteImporter(std::shared_ptr<Sprite> (*read)(std::string)) {
    // The lambda copies the function pointer, so the importer stays usable after this function has
    // returned.
    return [read](const std::filesystem::path& file) { return read(ReadFile(file)); };
}

/// A picture of one clear pixel: it takes its place in a layout, and shows nothing.
std::shared_ptr<Asset> EmptyPicture() {
    return Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)");
}

} // namespace

void InstallRendering(Engine& engine, std::shared_ptr<IDisplay> display) {
    engine.Types()
        .Add<Sprite, Camera, VirtualCamera, TrackedDolly, SpriteRenderer, SortingGroup, Avatar, AvatarPart,
             ParticleSystem, WorldLabel, WorldBar>();
    engine.Assets().AddImporter(".svg", TypeOf<Sprite>(), SpriteImporter(&Sprite::FromSvg));
    engine.Assets().AddImporter(".png", TypeOf<Sprite>(), SpriteImporter(&Sprite::FromPng));
    engine.Assets().AddStandIn(TypeOf<Sprite>(), &EmptyPicture);

    Container& services = engine.Services();
    // The pointer is moved into the container, so `display` is empty for any line added below.
    services.BindInstance(std::move(display));
    services.Bind<Screen>();
    // The renderer's constructor asks for handles to the display and the screen, so both must be
    // bound in the same context.
    services.Bind<Renderer>().Eager();
}

} // namespace Platform
