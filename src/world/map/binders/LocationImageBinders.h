#pragma once

#include "ui/binders/icons/AssetLoaderIconBinder.h"
#include "ui/loading/IUiLoaderService.h"

namespace Platform {
class Image;
}

namespace Duskmere {

/// How far a picture scaled to cover a room, keeping its shape, reaches beyond it; it overflows on one axis only.
Vector2 CoveringOverflow(Vector2 room, Vector2 picture);

/// Covers its parent with a location's picture. A pivot of 0 shows the picture's left edge, and 1 its right.
class LocationBackgroundBinder final : public Binder {
public:
    static void Describe(TypeBuilder<LocationBackgroundBinder>& type);

private:
    void CreateBindings() override;
    /// A window can change its shape in the middle of a story.
    void OnLateUpdate() override;

    void SetBackground(const LocationId& locationId);
    void SetPivot(float pivot);
    Vector2 ParentSize() const;
    void Fit();
    void Place();

    std::string _locationIdPath = "LocationId";
    std::string _pivotPath = "PivotPosition";
    float _pivot = 0.5F;
    Injected<IUiLoaderService> _uiLoaderService;

    Handle<Image> _image;
    std::optional<Vector2> _fittedTo;
};

/// Shows a location's building, as it stands on the map.
class LocationIconBinder final : public AssetLoaderIconBinder<LocationId, IUiLoaderService> {
public:
    static void Describe(TypeBuilder<LocationIconBinder>& type);

private:
    const std::string& SourcePath() const override { return _locationIdPath; }
    std::shared_ptr<Sprite> GetIcon(const LocationId& id, IUiLoaderService& loader) override;

    std::string _locationIdPath = "LocationId";
};

/// Shows a location's thumbnail.
class LocationImageBinder final : public Binder {
public:
    static void Describe(TypeBuilder<LocationImageBinder>& type);

private:
    void CreateBindings() override;
    void SetBackground(const LocationId& locationId);

    std::string _locationIdPath = "LocationId";
    Injected<IUiLoaderService> _uiLoaderService;
    Handle<Image> _image;
};

/// Shows a planet's icon.
class PlanetBinder final : public PathBinder {
public:
    static void Describe(TypeBuilder<PlanetBinder>& type);

private:
    void CreateBindings() override;
    void SetId(const PlanetId& planetId);

    Injected<IUiLoaderService> _uiLoaderService;
    Handle<Image> _image;
};

} // namespace Duskmere
