/*
 * Registers the bindable objects of the map for data binding and builds them from map data, a
 * borough together with all its areas.
 */
#include "world/screens/map/MapBindables.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void LocationDataBindable::Describe(TypeBuilder<LocationDataBindable>& type) {
    using Self = LocationDataBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::LocationId, &Self::Name, &Self::IsLocked, &Self::OnLockedLocationPressed,
                    &Self::OnUnlockedLocationPressed>();
}

// Leaves both commands unset; BoroughAreaViewModel::AddPin supplies them, as they need the
// navigation service.
std::shared_ptr<LocationDataBindable> LocationDataBindable::FromLocationData(const Duskmere::LocationId& locationId,
                                                                             const LocationData& data) {
    const auto location = std::make_shared<LocationDataBindable>();
    location->LocationId = locationId;
    location->Name = data.Name;
    // The lock state is read once, so a place unlocked later needs a new pin or a new value here.
    location->IsLocked = data.IsLocked();
    return location;
}

void AreaDataBindable::Describe(TypeBuilder<AreaDataBindable>& type) {
    using Self = AreaDataBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::AreaId, &Self::IsLocked, &Self::OnUnlockedButtonPressed, &Self::OnAnimationFinish,
                    &Self::ZoomAnimationTrigger>();
}

std::shared_ptr<AreaDataBindable> AreaDataBindable::FromAreaData(const StringId& areaId, const BoroughAreaData& data) {
    const auto area = std::make_shared<AreaDataBindable>();
    area->AreaId = areaId;
    // As with a pin, the state is a snapshot, and the commands come later, from
    // CityMapViewModel::SetCommandsOf.
    area->IsLocked = data.IsLocked();
    return area;
}

void BoroughDataBindable::Describe(TypeBuilder<BoroughDataBindable>& type) {
    using Self = BoroughDataBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::Name, &Self::IsLocked, &Self::Areas>();
}

std::shared_ptr<BoroughDataBindable> BoroughDataBindable::FromBoroughData(const BoroughData& data) {
    const auto borough = std::make_shared<BoroughDataBindable>();
    borough->Name = data.Name;
    borough->IsLocked = data.IsLocked();
    // Each area is dereferenced, so the map data must not hold a null one. An empty borough simply
    // gets no markers.
    for (const auto& [areaId, area] : data.BoroughAreas) {
        borough->Areas->Add(areaId, AreaDataBindable::FromAreaData(areaId, *area));
    }
    return borough;
}

} // namespace Duskmere
