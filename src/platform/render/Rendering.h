#pragma once

#include <memory>

namespace Platform {

class Engine;
class IDisplay;

/// Binds `IDisplay`, `Screen` and `Renderer` in the engine's root context, which must not be built yet, and teaches the
/// engine pictures (an empty one for a file that cannot be read) and the components that draw.
void InstallRendering(Engine& engine, std::shared_ptr<IDisplay> display);

} // namespace Platform
