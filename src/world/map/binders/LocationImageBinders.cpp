/*
 * Puts pictures of locations and planets on image components, following ids that arrive through
 * data bindings. The setters fetch a sprite from the loader service and ignore an id without a
 * name, which leaves the earlier picture in place. The background binder also sizes its picture to
 * cover the parent and shifts it sideways by a pivot. It repeats that fit when the parent's size
 * changes.
 */
#include "world/map/binders/LocationImageBinders.h"

#include "platform/render/sprites/Sprite.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/graphics/Image.h"

namespace Duskmere {

// A room of 100 by 50 and a picture of 200 by 200 give products of 10000 and 20000, so the height
// overflows by 10000 / 200 = 50. Both sides of the picture must be above zero, because one of them
// is the divisor.
Vector2 CoveringOverflow(Vector2 room, Vector2 picture) {
    // Products of whole sizes are exact in a double, so a picture of the room's own shape overflows by nothing at all.
    const double widthByHeight = double{picture.x} * room.y;
    const double heightByWidth = double{picture.y} * room.x;
    // Comparing the cross products compares the two shapes without dividing. Equal shapes take
    // this branch and give zero.
    if (heightByWidth >= widthByHeight) {
        return {0.0F, static_cast<float>((heightByWidth - widthByHeight) / picture.x)};
    }
    return {static_cast<float>((widthByHeight - heightByWidth) / picture.y), 0.0F};
}

void LocationBackgroundBinder::Describe(TypeBuilder<LocationBackgroundBinder>& type) {
    using Self = LocationBackgroundBinder;
    type.Base<Binder>();
    type.Fields<&Self::_locationIdPath, &Self::_pivotPath, &Self::_pivot>();
    type.Properties<&Self::SetBackground, &Self::SetPivot>();
    type.Inject<&Self::_uiLoaderService>();
}

void LocationBackgroundBinder::CreateBindings() {
    // The image comes before the bindings, because SetBackground uses it as soon as an id arrives.
    _image = Require<Image>("Require Image Component");
    Bind(_locationIdPath, "Background");
    BindIfSet(_pivotPath, this, "Pivot");
}

void LocationBackgroundBinder::OnLateUpdate() {
    // Stays empty until a picture has been fitted, so nothing is measured before there is one.
    if (_fittedTo && *_fittedTo != ParentSize()) {
        Fit();
    }
}

void LocationBackgroundBinder::SetBackground(const LocationId& locationId) {
    if (locationId.HasName()) {
        _image->SetSprite(_uiLoaderService->GetLocationDialogBackgroundSprite(locationId));
        Fit();
    }
}

void LocationBackgroundBinder::SetPivot(float pivot) {
    // Kept as well as applied, so that a later Fit places the picture by the same pivot.
    _pivot = pivot;
    Place();
}

Vector2 LocationBackgroundBinder::ParentSize() const {
    return RectTransform::Of(*GetNode().Parent()).Size();
}

void LocationBackgroundBinder::Fit() {
    if (!_image->GetSprite()) {
        return;
    }
    const Vector2 room = ParentSize();
    // Only the overflow is set, not the full size, so the node's anchors are expected to stretch
    // across its parent.
    RectTransform::Of(GetNode()).SetSizeDelta(CoveringOverflow(room, _image->GetSprite()->Size()));
    _fittedTo = room;
    // Must follow the new size delta, which Place reads.
    Place();
}

void LocationBackgroundBinder::Place() {
    RectTransform& rect = RectTransform::Of(GetNode());
    // With an overflow of 100, a pivot of 0 moves the picture 50 to the right, 0.5 centres it and
    // 1 moves it 50 to the left. Without sideways overflow the pivot has no effect.
    rect.SetAnchoredPosition({rect.SizeDelta().x * (0.5F - _pivot), 0});
}

void LocationIconBinder::Describe(TypeBuilder<LocationIconBinder>& type) {
    type.Base<AssetLoaderIconBinder>();
    type.Fields<&LocationIconBinder::_locationIdPath>();
}

std::shared_ptr<Sprite> LocationIconBinder::GetIcon(const LocationId& id, IUiLoaderService& loader) {
    return loader.GetLocationSprite(id);
}

void LocationImageBinder::Describe(TypeBuilder<LocationImageBinder>& type) {
    using Self = LocationImageBinder;
    type.Base<Binder>();
    type.Fields<&Self::_locationIdPath>();
    type.Properties<&Self::SetBackground>();
    type.Inject<&Self::_uiLoaderService>();
}

void LocationImageBinder::CreateBindings() {
    _image = Require<Image>("Requires Image Component");
    Bind(_locationIdPath, "Background");
}

void LocationImageBinder::SetBackground(const LocationId& locationId) {
    if (locationId.HasName()) {
        _image->SetSprite(_uiLoaderService->GetLocationThumbnailSprite(locationId));
    }
}

void PlanetBinder::Describe(TypeBuilder<PlanetBinder>& type) {
    type.Base<PathBinder>();
    type.Properties<&PlanetBinder::SetId>();
    type.Inject<&PlanetBinder::_uiLoaderService>();
}

void PlanetBinder::CreateBindings() {
    _image = Require<Image>("Require Image Component");
    Bind(_path, "Id");
}

void PlanetBinder::SetId(const PlanetId& planetId) {
    if (planetId.HasName()) {
        _image->SetSprite(_uiLoaderService->GetPlanetIconSprite(planetId));
    }
}

} // namespace Duskmere
