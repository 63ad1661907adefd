/*
 * Common base for binders that show a sprite in an Image on their node. Derived classes supply the
 * binding and call SetIcon with the result.
 */
#include "ui/binders/icons/GenericIconBinder.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/widgets/graphics/Image.h"

namespace Duskmere {

void GenericIconBinder::Describe(TypeBuilder<GenericIconBinder>& type) {
    type.Base<Binder>();
    type.Fields<&GenericIconBinder::_sourcePath>();
}

void GenericIconBinder::CreateBindings() {
    // Found before GetBinding, because SetIcon uses it unchecked.
    _target = Require<Image>("Icon Binder requires a Image component");
    GetBinding();
}

void GenericIconBinder::SetIcon(std::shared_ptr<Sprite> sprite) {
    _target->SetSprite(std::move(sprite));
}

} // namespace Duskmere
