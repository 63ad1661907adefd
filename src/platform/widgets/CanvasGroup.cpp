/*
 * Registers the group's opacity and its two switches through their setters, so an alpha from an
 * asset file is clamped like one set by code.
 */
#include "platform/widgets/CanvasGroup.h"

#include "platform/widgets/DescribeValue.h"

namespace Platform {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    using Self = CanvasGroup;
    type.Base<Widget>();
    DescribeValueAndField<&Self::Alpha, &Self::SetAlpha>(type, "alpha");
    DescribeValueAndField<&Self::IsInteractable, &Self::SetInteractable>(type, "interactable");
    DescribeValueAndField<&Self::BlocksRaycasts, &Self::SetBlocksRaycasts>(type, "blocksRaycasts");
}

} // namespace Platform
