/*
 * Describes the scanner's settings to the type system on top of those of Component; a new setting
 * has to be added to the list here.
 */
#include "databinding/canvas/CanvasScanner.h"

#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void CanvasScanner::Describe(TypeBuilder<CanvasScanner>& type) {
    using Self = CanvasScanner;
    type.Base<Component>();
    type.Fields<&Self::Layout, &Self::SectionWidth, &Self::SectionHeight, &Self::IncludeInactiveRect, &Self::Content,
                &Self::Data, &Self::GenerateDebugRect, &Self::RectColor, &Self::RectContainer>();
}

} // namespace Brindle::DataBinding
