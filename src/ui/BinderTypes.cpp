/*
 * Hands a fixed list of binder classes to the registry that the caller passes in. It keeps no
 * state and returns nothing, so its whole effect is on that registry.
 */
#include "ui/BinderTypes.h"

#include "platform/reflection/TypeRegistry.h"
#include "ui/binders/BoolComponentSelector.h"
#include "ui/binders/DataContextDictionaryBinder.h"
#include "ui/binders/GlobalLightBinder.h"
#include "ui/binders/LayoutBinders.h"
#include "ui/binders/LongTouchButtonBinder.h"
#include "ui/binders/figures/AnimationBinders.h"
#include "ui/binders/figures/CharacterTemplateBinder.h"
#include "ui/binders/icons/IconBinder.h"
#include "ui/binders/text/ArgumentsTextBinders.h"
#include "ui/binders/text/RichTextBinders.h"
#include "ui/binders/text/TextColorBinders.h"

namespace Duskmere {

void RegisterBinderTypes(TypeRegistry& types) {
    // The classes are template arguments, so a name that no include above declares fails to
    // compile. A binder left out of these lists still compiles, but this call doesn't register it.
    types.Add<RichTextBinder, RichText3DBinder, ReviveCooldownTextBinder, RichTextAlignmentBinder,
              RichTextInputFieldBinder>();
    types.Add<TwoArgumentsTextBinder, ThreeArgumentsTextBinder, TextColorBinder, RichText3DColorBinder>();
    types.Add<IconBinder, CharacterTemplateBinder, AnimationSpeedBinder, AnimationTriggerDictionaryBinder>();
    types.Add<GlobalLightBinder, ProgressBarBinder, HorizontalLayoutGroupSpacingBinder, LongTouchButtonBinder,
              DataContextDictionaryBinder, BoolComponentSelector>();
}

} // namespace Duskmere
