/*
 * Lists the text alignments for the reflection system, row by row as the enum does.
 */
#include "platform/render/text/TextFormat.h"

#include "platform/reflection/TypeBuilder.h"

namespace Platform {

void Describe(TypeBuilder<TextAlignment>& type) {
    using enum TextAlignment;
    type.Values<TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight>();
}

} // namespace Platform
