/*
 * Declares how the interface obtains its screens, icons and pictures by id, without tying callers
 * to the way they are loaded. Calls that make something return a reference and take the parent to
 * put it under, while sprite calls return a shared pointer that may be null. The path calls make
 * nothing and only name a template.
 */
#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/ItemIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "ui/Namespaces.h"

namespace Platform {
// Declarations are enough for references and shared pointers; a caller that uses the objects
// includes their headers itself.
class Node;
class Sprite;
} // namespace Platform

namespace Brindle::DataBinding {
class DataContext;
}

namespace Duskmere {

/// Screens, reward icons and pictures by id. A picture that does not exist is null.
class IUiLoaderService {
public:
    virtual ~IUiLoaderService() = default;

    /// Where the template of a view or a popup lies, for making it ahead.
    virtual std::string ViewPath(const std::string& id) const = 0;
    // Views and popups need separate calls because their templates lie in different folders, as in
    // ScreenPaths, so an id alone does not tell the path.
    virtual std::string PopupPath(const std::string& id) const = 0;

    // A reference cannot report failure as null, so a missing template has to surface as an
    // exception.
    virtual Node& GetViewObject(const std::string& id, Node* parent) = 0;
    virtual Node& GetPopupObject(const std::string& id, Node* parent) = 0;
    virtual Node& GetToastObject(const std::string& id, Node* parent) = 0;

    // The icon calls hand back the data context rather than the node, so that the caller can fill
    // in what the icon shows.
    virtual DataContext& GetBondXpIconObject(Node* parent) = 0;
    virtual DataContext& GetStatIconObject(Node* parent) = 0;
    virtual DataContext& GetShardsIconObject(Node* parent) = 0;
    virtual DataContext& GetLevelUpItemIconObject(Node* parent) = 0;
    virtual DataContext& GetResourceIconObject(Node* parent) = 0;
    virtual DataContext& GetClothesIconObject(Node* parent) = 0;

    // Check the pointer before use; holding it keeps the sprite alive.
    virtual std::shared_ptr<Sprite> GetStatSprite(const StatType& statType) = 0;
    virtual std::shared_ptr<Sprite> GetStatRichTextSprite(const StatType& statType) = 0;
    /// `name` is the whole path.
    virtual std::shared_ptr<Sprite> GetRichTextSprite(const std::string& name) = 0;
    virtual std::shared_ptr<Sprite> GetCharacterIconSprite(const CharacterId& characterId) = 0;
    virtual std::shared_ptr<Sprite> GetCharacterShardIconSprite(const CharacterId& characterId) = 0;
    virtual std::shared_ptr<Sprite> GetCharacterPortraitSprite(const CharacterId& characterId) = 0;
    virtual std::shared_ptr<Sprite> GetClothesCategorySprite(const ClothesCategory& category) = 0;
    // The category is needed besides the clothes id to pick out the picture.
    virtual std::shared_ptr<Sprite> GetClothIconSprite(const ClothesCategory& category, const ClothesId& clothesId) = 0;
    virtual std::shared_ptr<Sprite> GetLevelUpItemSprite(const LevelUpItemId& levelUpItemId) = 0;
    virtual std::shared_ptr<Sprite> GetLocationSprite(const LocationId& locationId) = 0;
    virtual std::shared_ptr<Sprite> GetLocationThumbnailSprite(const LocationId& locationId) = 0;
    virtual std::shared_ptr<Sprite> GetLocationDialogBackgroundSprite(const LocationId& locationId) = 0;
    virtual std::shared_ptr<Sprite> GetResourceIconSprite(const ResourceId& resourceId) = 0;
    virtual std::shared_ptr<Sprite> GetPlanetIconSprite(const PlanetId& planetId) = 0;
};

} // namespace Duskmere
