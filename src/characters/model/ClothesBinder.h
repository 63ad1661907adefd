#pragma once

#include "databinding/binders/Binder.h"
#include "databinding/collections/ObservableList.h"
#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/ItemIds.h"
#include "platform/container/Injected.h"
#include "platform/core/OrderedMap.h"
#include "ui/Namespaces.h"

namespace Platform {
class Avatar;
class AvatarPart;
} // namespace Platform

namespace Duskmere {

class IAssetsLoaderService;
class IClothesService;

/// Gives a bare rig its face, hair and body, and keeps it dressed in the bound clothes, a piece at a time. Its data
/// context must have the character by the time it starts.
class ClothesBinder final : public Binder {
public:
    static constexpr char EquippedClothesPath[] = "EquippedClothes";
    static constexpr char CharacterIdPath[] = "CharacterId";

    static void Describe(TypeBuilder<ClothesBinder>& type);

private:
    void CreateBindings() override;
    void OnRegistered() override;
    void OnDestroy() override;

    void SetEquippedClothes(std::shared_ptr<ObservableList<ClothesId>> clothes);
    void OnClothesChanged(const NotifyCollectionChangedEventArgs& change);
    void DetachUnworn();
    void AttachMissing();

    Injected<IClothesService> _clothesService;
    Injected<IAssetsLoaderService> _assetsLoaderService;
    Handle<Avatar> _target;
    OrderedMap<ClothesId, Handle<AvatarPart>> _equippedParts;
    std::shared_ptr<ObservableList<ClothesId>> _equippedClothes;
    Subscription _changes;
    CharacterId _characterId;
};

} // namespace Duskmere
