#pragma once

#include "ui/screens/ViewModelBase.h"
#include "world/screens/map/MapBindables.h"

namespace Duskmere {

class IMapService;
class IScreensNavigationService;

/// The whole city, from which the player zooms in on a borough and then on an area.
class CityMapViewModel final : public ViewModelBase {
public:
    DictionaryProperty<StringId, std::shared_ptr<BindableObject>> Boroughs{this, "Boroughs"};

    static void Describe(TypeBuilder<CityMapViewModel>& type);

private:
    void OnCreate() override;
    void SetCommandsOf(AreaDataBindable& area);
    void OpenArea(const StringId& areaId);

    Injected<IMapService> _mapService;
    Injected<IScreensNavigationService> _screensNavigationService;
};

/// The streets of one area, with a pin for each location and the mission list over them.
class BoroughAreaViewModel final : public ViewModelBase {
public:
    /// Chooses the drawing. It has no name when the map does not hold the area.
    Property<StringId> AreaId{this, "AreaId"};
    DictionaryProperty<StringId, std::shared_ptr<BindableObject>> Locations{this, "Locations"};
    /// Off while the mission list covers the map.
    Property<bool> ToggleMapName{this, "ToggleMapName"};

    static void Describe(TypeBuilder<BoroughAreaViewModel>& type);

    void MissionsListExpanded(bool expanded) { ToggleMapName = !expanded; }

private:
    void OnStart() override;
    void AddPin(const LocationId& id, const LocationData& location);

    Injected<IMapService> _mapService;
    Injected<IScreensNavigationService> _screensNavigationService;
};

/// A button that opens the area around the player's room.
class MapButtonViewModel final : public BindableSceneBehaviour {
public:
    CommandProperty OnButtonTapped{this, "OnButtonTapped", &MapButtonViewModel::OpenDefaultArea};

    static void Describe(TypeBuilder<MapButtonViewModel>& type);

private:
    void OpenDefaultArea();

    Injected<IScreensNavigationService> _screensNavigationService;
};

} // namespace Duskmere
