/*
 * Declares what the map's views bind to: pins for locations, markers for areas, and boroughs that
 * hold their areas by id.
 */
#pragma once

#include "databinding/Bindables.h"
#include "ui/Namespaces.h"
#include "world/map/MapData.h"

namespace Duskmere {

/// A location's pin. Its template chooses between the two commands by `IsLocked`.
class LocationDataBindable final : public BindableObject {
public:
    Property<Duskmere::LocationId> LocationId{this, "LocationId"};
    Property<std::string> Name{this, "Name"};
    // Locked until FromLocationData sets the real state, so a pin without data does not pass for
    // an open place.
    Property<bool> IsLocked{this, "IsLocked", true};
    CommandProperty OnLockedLocationPressed{this, "OnLockedLocationPressed"};
    CommandProperty OnUnlockedLocationPressed{this, "OnUnlockedLocationPressed"};

    static void Describe(TypeBuilder<LocationDataBindable>& type);
    static std::shared_ptr<LocationDataBindable> FromLocationData(const Duskmere::LocationId& locationId,
                                                                  const LocationData& data);
};

/// An area's marker on the city map.
class AreaDataBindable final : public BindableObject {
public:
    Property<StringId> AreaId{this, "AreaId"};
    Property<bool> IsLocked{this, "IsLocked", true};
    CommandProperty OnUnlockedButtonPressed{this, "OnUnlockedButtonPressed"};
    CommandProperty OnAnimationFinish{this, "OnAnimationFinish"};
    // Set by OnUnlockedButtonPressed to start the zoom; OnAnimationFinish is the step that follows
    // it.
    TriggerProperty ZoomAnimationTrigger{this, "ZoomAnimationTrigger"};

    static void Describe(TypeBuilder<AreaDataBindable>& type);
    static std::shared_ptr<AreaDataBindable> FromAreaData(const StringId& areaId, const BoroughAreaData& data);
};

// A borough of the city with the markers of its areas.
class BoroughDataBindable final : public BindableObject {
public:
    Property<std::string> Name{this, "Name"};
    Property<bool> IsLocked{this, "IsLocked", true};
    // Typed by the base class, though FromBoroughData adds only AreaDataBindable objects;
    // CityMapViewModel relies on that when it casts them back.
    DictionaryProperty<StringId, std::shared_ptr<BindableObject>> Areas{this, "Areas"};

    static void Describe(TypeBuilder<BoroughDataBindable>& type);
    static std::shared_ptr<BoroughDataBindable> FromBoroughData(const BoroughData& data);
};

} // namespace Duskmere
