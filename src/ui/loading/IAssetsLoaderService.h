#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/ItemIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "ui/loading/RequireComponent.h"

namespace Platform {
class AnimatorController;
class Instantiator;
} // namespace Platform

namespace Duskmere {

/// Models and places by id. Here and in the other loaders, a missing template throws, a missing asset is null, and a
/// null parent makes the new node a root.
class IAssetsLoaderService {
public:
    virtual ~IAssetsLoaderService() = default;

    /// New nodes are injected from that scene's context from now on; with none, from the loader's own.
    virtual void SetupInstantiator(Handle<Instantiator> instantiator) = 0;

    virtual Node& Get3DEnvironmentObject(const std::string& envId, Node* parent) = 0;
    virtual Node& GetCharacterObject(const CharacterId& characterId, Node* parent) = 0;

    template <class T>
    T& GetClothesObject(const ClothesCategory& category, const ClothesId& id) {
        return RequireComponent<T>(GetClothesNode(category, id));
    }

    template <class T>
    T& GetBodyPart(const CharacterId& characterId, const std::string& bodyPart, const std::string& variant) {
        return RequireComponent<T>(GetBodyPartNode(characterId, bodyPart, variant));
    }

    /// A blank `animatorId` gives the character's default controller.
    virtual std::shared_ptr<AnimatorController> GetCharacterAnimator(const CharacterId& characterId,
                                                                     const std::string& animatorId) = 0;
    virtual Node& GetActionShopItem(const ActionShopItemId& actionShopItemId, Node* parent) = 0;
    virtual Node& GetNarrativeEnvironment(const EnvironmentId& environmentId, Node* parent) = 0;

private:
    virtual Node& GetClothesNode(const ClothesCategory& category, const ClothesId& id) = 0;
    virtual Node& GetBodyPartNode(const CharacterId& characterId, const std::string& bodyPart,
                                  const std::string& variant) = 0;
};

} // namespace Duskmere
