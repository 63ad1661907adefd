/*
 * Drives the map screens: the city with its boroughs, the pins of one area, and a button that
 * leads to the default area. The city view model turns map data into bindables and gives each area
 * a pair of commands, one to start the zoom and one to open the area when the zoom is over. The
 * area view model adds a pin for each location and hides the map's name while the mission list is
 * expanded. Navigation itself goes through Places.
 */
#include "world/screens/map/MapViewModels.h"

#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/map/IMapService.h"
#include "world/screens/WorldScreenData.h"
#include "world/screens/map/MissionsListBindable.h"
#include "world/screens/map/Places.h"

namespace Duskmere {

void CityMapViewModel::Describe(TypeBuilder<CityMapViewModel>& type) {
    using Self = CityMapViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::Boroughs>();
    type.Inject<&Self::_mapService, &Self::_screensNavigationService>();
}

void CityMapViewModel::OnCreate() {
    for (const auto& [boroughId, data] : _mapService->GetCityData()->Boroughs) {
        const auto borough = BoroughDataBindable::FromBoroughData(*data);
        for (const auto& area : borough->Areas->Values()) {
            // The cast to a reference throws on a wrong type, but FromBoroughData puts nothing
            // else into Areas.
            SetCommandsOf(dynamic_cast<AreaDataBindable&>(*area));
        }
        Boroughs->Add(boroughId, borough);
    }
}

void CityMapViewModel::SetCommandsOf(AreaDataBindable& area) {
    // A press only sets the trigger and does not navigate, which leaves time for the zoom to play
    // before OnAnimationFinish opens the area.
    area.OnUnlockedButtonPressed = MakeCommand(&area, [&area] { area.ZoomAnimationTrigger->SetTrigger(); });
    area.OnAnimationFinish = MakeCommand(this, [this, areaId = area.AreaId.Get()] { OpenArea(areaId); });
}

void CityMapViewModel::OpenArea(const StringId& areaId) {
    Places::OpenArea(*_screensNavigationService, areaId);
    // The checkpoint names the area view, so it is set after that view has been asked for.
    _screensNavigationService->SetViewCheckpoint(GlobalStrings::Views::BoroughAreaView);
}

void BoroughAreaViewModel::Describe(TypeBuilder<BoroughAreaViewModel>& type) {
    using Self = BoroughAreaViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::AreaId, &Self::Locations, &Self::ToggleMapName>();
    type.Inject<&Self::_mapService, &Self::_screensNavigationService>();
}

void BoroughAreaViewModel::OnStart() {
    // Inactive nodes are searched too, so the list is found even if it is hidden when the screen
    // starts.
    if (const auto list = GetNode().GetComponentInChildren<MissionsListBindable>(Inactive::Include)) {
        Hold(list->ListExpanded.Subscribe(this, [this](bool expanded) { MissionsListExpanded(expanded); }));
    }
    const auto data = GetScreenData<BoroughAreaScreenModelData>();
    // Opened without screen data, the screen falls back to the default area.
    const StringId areaId = data ? data->AreaId : StringId(BoroughAreaScreenModelData::DefaultAreaId);
    if (const auto area = _mapService->GetArea(areaId)) {
        AreaId = areaId;
        for (const auto& [id, location] : area->Locations) {
            AddPin(id, *location);
        }
    }
    ToggleMapName = true;
}

void BoroughAreaViewModel::AddPin(const LocationId& id, const LocationData& location) {
    const auto pin = LocationDataBindable::FromLocationData(id, location);
    // Both commands are set whatever the lock state. The id is captured by value because the
    // parameter is only a reference.
    pin->OnUnlockedLocationPressed =
        MakeCommand(this, [this, id] { Places::OpenLocation(*_screensNavigationService, id); });
    pin->OnLockedLocationPressed =
        MakeCommand(this, [this, id] { Places::OpenLockedLocation(*_screensNavigationService, id); });
    Locations->Add(id, pin);
}

void MapButtonViewModel::Describe(TypeBuilder<MapButtonViewModel>& type) {
    type.Base<BindableSceneBehaviour>();
    type.Properties<&MapButtonViewModel::OnButtonTapped>();
    type.Inject<&MapButtonViewModel::_screensNavigationService>();
}

void MapButtonViewModel::OpenDefaultArea() {
    Places::OpenArea(*_screensNavigationService, StringId(BoroughAreaScreenModelData::DefaultAreaId));
}

} // namespace Duskmere
