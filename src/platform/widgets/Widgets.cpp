/*
 * Connects the widgets to the rest of the platform: one function adds the component types to the
 * type registry, the other binds the services that handle and read the screen.
 */
#include "platform/widgets/Widgets.h"

#include "platform/container/Container.h"
#include "platform/input/TouchArea.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/display/IDisplay.h"
#include "platform/tasks/MainLoop.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScreenReader.h"
#include "platform/widgets/WorldCanvas.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Scrollbar.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/graphics/Effects.h"
#include "platform/widgets/graphics/Image.h"
#include "platform/widgets/graphics/Label.h"
#include "platform/widgets/layout/GridLayoutGroup.h"
#include "platform/widgets/layout/LayoutElement.h"

namespace Platform {

// Selectable is not in these lists, although Button, Dropdown and InputField name it as their base
// when they describe themselves.
void RegisterWidgetTypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, WorldCanvas, CanvasScaler, CanvasGroup, TouchArea>();
    types.Add<LayoutElement, ContentSizeFitter, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    types.Add<Image, Label, Gradient, Mask, Cutout>();
    types.Add<Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollView, Dropdown, InputField>();
}

void InstallWidgets(Container& services) {
    services.Bind<InputSystem>().Eager();
    // Its constructor takes a handle to the InputSystem, so this binding needs the one above in
    // reach. Unlike that one, it is not marked eager.
    services.Bind<ScreenReader>();
}

} // namespace Platform
