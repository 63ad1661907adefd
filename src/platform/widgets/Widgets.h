#pragma once

namespace Platform {

class Container;
class TypeRegistry;

void RegisterWidgetTypes(TypeRegistry& types);

/// Binds `InputSystem` and `ScreenReader`, in a context that has a display.
void InstallWidgets(Container& services);

} // namespace Platform
