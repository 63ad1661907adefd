#include "characters/model/ClothesBinder.h"

#include "characters/clothes/IClothesService.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/world/Avatar.h"
#include "ui/loading/IAssetsLoaderService.h"

namespace Duskmere {

void ClothesBinder::Describe(TypeBuilder<ClothesBinder>& type) {
    using Self = ClothesBinder;
    type.Base<Binder>();
    type.Properties<&Self::_characterId, &Self::SetEquippedClothes>();
    type.Inject<&Self::_clothesService, &Self::_assetsLoaderService>();
}

void ClothesBinder::CreateBindings() {
    _target = Require<Avatar>("ClothesBinder requires an Avatar component");
    Bind(CharacterIdPath, "CharacterId");
    Bind(EquippedClothesPath, "EquippedClothes");
}

void ClothesBinder::OnRegistered() {
    for (const char* bodyPart : {"Face", "Hair", "Body"}) {
        _target->Attach(_assetsLoaderService->GetBodyPart<AvatarPart>(_characterId, bodyPart, "A").GetNode());
    }
}

void ClothesBinder::OnDestroy() {
    _changes.Reset();
    Binder::OnDestroy();
}

void ClothesBinder::SetEquippedClothes(std::shared_ptr<ObservableList<ClothesId>> clothes) {
    _changes.Reset();
    _equippedClothes = std::move(clothes);
    if (_equippedClothes) {
        _changes = _equippedClothes->SubscribeCollectionChanged(
            *this, [this](Object&, const NotifyCollectionChangedEventArgs& change) { OnClothesChanged(change); });
        DetachUnworn();
        AttachMissing();
    }
}

void ClothesBinder::OnClothesChanged(const NotifyCollectionChangedEventArgs& change) {
    if (change.Action == NotifyCollectionChangedAction::Move) {
        throw NotSupportedError("Moving an element in a ObservableList isn't supported");
    }
    // A list is cleared only to be refilled, mostly with the same pieces.
    if (change.Action != NotifyCollectionChangedAction::Reset) {
        DetachUnworn();
        AttachMissing();
    }
}

void ClothesBinder::DetachUnworn() {
    for (const ClothesId& piece : _equippedParts.Keys()) {
        if (!_equippedClothes->Contains(piece)) {
            _target->Detach(_equippedParts.At(piece));
            _equippedParts.Remove(piece);
        }
    }
}

void ClothesBinder::AttachMissing() {
    for (const ClothesId& piece : *_equippedClothes) {
        if (!_equippedParts.Contains(piece)) {
            const ClothesCategory category = _clothesService->GetClothesCategory(piece);
            AvatarPart& part = _assetsLoaderService->GetClothesObject<AvatarPart>(category, piece);
            _equippedParts.Add(piece, _target->Attach(part.GetNode()));
        }
    }
}

} // namespace Duskmere
