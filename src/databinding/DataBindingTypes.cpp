/*
 * Adds the data binding library's classes to the type registry: contexts, binders, selectors,
 * converters, list and pool classes, and the canvas tools. The game's own binders, such as
 * `StatIconBinder`, are not among them.
 */
#include "databinding/DataBindingTypes.h"

#include "databinding/binders/AnimatorBinder.h"
#include "databinding/binders/AppearanceBinders.h"
#include "databinding/binders/ButtonBinder.h"
#include "databinding/binders/CustomBinder.h"
#include "databinding/binders/InputFieldBinder.h"
#include "databinding/binders/TextBinders.h"
#include "databinding/binders/ValueBinders.h"
#include "databinding/canvas/CanvasPrinter.h"
#include "databinding/canvas/CanvasScanner.h"
#include "databinding/contexts/DataContextBinder.h"
#include "databinding/contexts/DataContextRegister.h"
#include "databinding/contexts/ProxyDataContext.h"
#include "databinding/conversion/SpriteNameConverter.h"
#include "databinding/lists/CollectionBinder.h"
#include "databinding/lists/CollectionMultiViewBinder.h"
#include "databinding/pools/PreloadedViewPool.h"
#include "databinding/selectors/Selectors.h"
#include "databinding/selectors/Setters.h"
#include "databinding/virtualised/LayoutGroupControllers.h"
#include "databinding/virtualised/ListDynamicBinder.h"
#include "platform/reflection/TypeRegistry.h"

namespace Brindle::DataBinding {

// A new class of this library has to be added to one of these calls for this function to register
// it. Some types, such as `SpriteSet` and `CanvasData`, have no include of their own name above
// and come in through the other headers, so check these calls before removing an include that
// looks unused.
void RegisterDataBindingTypes(TypeRegistry& types) {
    types.Add<DataContext, ProxyDataContext, DataContextBinder, DataContextRegister>();
    types.Add<ButtonBinder, ToggleBinder, SliderBinder, InputFieldBinder, DropdownBinder, ScrollRectBinder,
              ScrollbarBinder>();
    types.Add<TextBinder, TextMultiBinder, RichTextMultiBinder, ImageBinder, FillAmountBinder, ColorBinder,
              UiRectBinder, InteractableBinder, AnimatorBinder, CustomBinder, ComponentGetter>();
    types.Add<BoolSelector, StringSelector, EnumSelector, IntSelector, ColorSetter, CustomSetter>();
    types.Add<SpriteSet, SpriteNameConverter>();
    types.Add<CollectionBinder, CollectionMultiViewBinder, PreloadedViewPool>();
    types.Add<ListDynamicBinder, VerticalLayoutGroupController, HorizontalLayoutGroupController>();
    types.Add<CanvasData, CanvasPrinter, CanvasScanner>();
}

} // namespace Brindle::DataBinding
