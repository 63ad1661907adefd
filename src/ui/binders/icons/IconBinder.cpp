/*
 * Shows the picture of a bound id. The binding feeds `Sprite` through a converter that asks the
 * loader service for the location's sprite, so the value is already a picture when it reaches
 * `SetIcon`.
 */
#include "ui/binders/icons/IconBinder.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/render/sprites/Sprite.h"
#include "ui/loading/IUiLoaderService.h"

namespace Duskmere {

GenericIconConverter::GenericIconConverter(Handle<IUiLoaderService> uiLoaderService)
    : _uiLoaderService(std::move(uiLoaderService)) {}

Value GenericIconConverter::Convert(const Value& value, const Type&) {
    if (!value) {
        // An unset id becomes a null sprite, which empties the image; only a set value of another
        // type throws.
        return nullptr;
    }
    if (const auto* location = value.TryGet<LocationId>()) {
        return Box(_uiLoaderService->GetLocationSprite(*location));
    }
    throw ArgumentOutOfRangeError("Can not find Sprite for " + value.ToString());
}

void IconBinder::Describe(TypeBuilder<IconBinder>& type) {
    type.Base<GenericIconBinder>();
    type.Fields<&IconBinder::_path>();
    type.Property<&IconBinder::SetIcon>("Sprite");
    type.Inject<&IconBinder::_uiLoaderService>();
}

Handle<Binding> IconBinder::GetBinding() {
    return Bind(SourcePath(), "Sprite", {.Converter = std::make_shared<GenericIconConverter>(_uiLoaderService)});
}

} // namespace Duskmere
