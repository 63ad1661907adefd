/*
 * Two binders that check a bound number and pass it to a widget on their node. Each finds its
 * widget before it binds, since the setter uses it without a check. A bad value throws and leaves
 * the widget as it was.
 */
#include "ui/binders/LayoutBinders.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/widgets/controls/Scrollbar.h"
#include "platform/widgets/layout/LayoutGroup.h"

namespace Duskmere {

void ProgressBarBinder::Describe(TypeBuilder<ProgressBarBinder>& type) {
    type.Base<Binder>();
    type.Fields<&ProgressBarBinder::_baseValue, &ProgressBarBinder::_progressPath>();
    type.Properties<&ProgressBarBinder::SetProgress>();
}

void ProgressBarBinder::CreateBindings() {
    _scrollbar = Require<Scrollbar>("Require Scrollbar Component");
    Bind(_progressPath, "Progress");
}

void ProgressBarBinder::SetProgress(float progress) {
    // Written as a negated range so that NaN, which fails every comparison, is rejected too.
    if (!(progress >= 0 && progress <= 1)) {
        throw ArgumentError(
            Format("Setting a progress without the correct intervals [0 - 1]. Set value: {0}", progress));
    }
    // Blends from _baseValue to 1. With a base of 0.2, progress 0 gives 0.2, progress 0.5 gives
    // 0.5 * 0.2 + 0.5 = 0.6, and progress 1 gives 1.
    _scrollbar->SetSize((1 - progress) * _baseValue + progress);
}

void HorizontalLayoutGroupSpacingBinder::Describe(TypeBuilder<HorizontalLayoutGroupSpacingBinder>& type) {
    type.Base<PathBinder>();
    type.Properties<&HorizontalLayoutGroupSpacingBinder::SetSpacing>();
}

void HorizontalLayoutGroupSpacingBinder::CreateBindings() {
    _target = Require<HorizontalLayoutGroup>("Require HorizontalLayoutGroup Component");
    Require(!_path.empty(), "Requires a proper binding path");
    Bind(_path, "Spacing");
}

void HorizontalLayoutGroupSpacingBinder::SetSpacing(const Value& spacing) {
    // Taken as a Value so that a missing number can be told apart from a real one before the
    // conversion.
    if (!spacing) {
        throw NullReferenceError("The spacing has no value");
    }
    _target->SetSpacing(spacing.As<float>());
}

} // namespace Duskmere
