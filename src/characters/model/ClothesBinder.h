#pragma once

#include "databinding/binders/Binder.h"
#include "databinding/collections/ObservableList.h"
#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/ItemIds.h"
#include "platform/container/Injected.h"
#include "platform/core/OrderedMap.h"
#include "platform/tasks/Task.h"
#include "ui/Namespaces.h"

#include <array>

namespace Platform {
class Avatar;
class AvatarPart;
class Renderer;
} // namespace Platform

namespace Duskmere {

class IAssetsLoaderService;
class IClothesService;

/// Gives a bare rig its face, hair and body, and keeps it dressed in the bound clothes, a piece at a time. Its data
/// context must have the character by the time it starts. On a screen that shows, the rig keeps its old look until the
/// new pieces have been rehearsed, and only then takes off what it no longer wears.
class ClothesBinder final : public Binder {
public:
    static constexpr char EquippedClothesPath[] = "EquippedClothes";
    static constexpr char CharacterIdPath[] = "CharacterId";
    /// What a bare rig is given before it is dressed, each in this variant.
    static constexpr std::array BodyParts{"Face", "Hair", "Body"};
    static constexpr char BodyPartVariant[] = "A";

    static void Describe(TypeBuilder<ClothesBinder>& type);

private:
    void CreateBindings() override;
    void OnRegistered() override;
    void OnDestroy() override;

    void SetEquippedClothes(std::shared_ptr<ObservableList<ClothesId>> clothes);
    void OnClothesChanged(const NotifyCollectionChangedEventArgs& change);
    Task<> ChangeOnceRehearsed(Handle<Renderer> renderer, int change);
    std::vector<Handle<Node>> PiecesOffStage() const;
    static bool IsUnseen(const Handle<AvatarPart>& part);
    /// Takes off what is no longer worn: with `unseenOnly`, only what has not shown yet.
    void DetachUnworn(bool unseenOnly);
    /// The pieces of the parts that it attached.
    std::vector<Handle<Node>> AttachMissing();

    Injected<IClothesService> _clothesService;
    Injected<IAssetsLoaderService> _assetsLoaderService;
    Handle<Avatar> _target;
    OrderedMap<ClothesId, Handle<AvatarPart>> _equippedParts;
    std::shared_ptr<ObservableList<ClothesId>> _equippedClothes;
    Subscription _changes;
    /// Only the continuation of the latest change takes anything off.
    int _changeCount = 0;
    CharacterId _characterId;
};

} // namespace Duskmere
