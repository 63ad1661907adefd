/*
 * Dresses an avatar to match an observable list of clothes. Body parts go on at registration, and
 * list changes are settled by comparing the list with _equippedParts, the pieces now attached.
 * While a renderer is showing, new pieces are attached and rehearsed before the old ones come off,
 * so that there is no gap between them; otherwise the swap happens at once. Several changes may be
 * waiting together, and _changeCount lets just the latest remove the old pieces.
 */
#include "characters/model/ClothesBinder.h"

#include "characters/clothes/IClothesService.h"
#include "platform/container/Container.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/Rehearsal.h"
#include "platform/render/Renderer.h"
#include "platform/render/world/Avatar.h"
#include "platform/tasks/Waits.h"
#include "ui/loading/IAssetsLoaderService.h"

namespace Duskmere {

namespace {
// A null handle counts as not off stage.
bool IsOffStage(const Handle<Node>& piece) {
    return piece && Rehearsal::IsOffStage(*piece);
}
} // namespace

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
    for (const char* bodyPart : BodyParts) {
        _target->Attach(
            _assetsLoaderService->GetBodyPart<AvatarPart>(_characterId, bodyPart, BodyPartVariant).GetNode());
    }
}

void ClothesBinder::OnDestroy() {
    // The handler captures this, so it has to be dropped before the binder goes away.
    _changes.Reset();
    Binder::OnDestroy();
}

void ClothesBinder::SetEquippedClothes(std::shared_ptr<ObservableList<ClothesId>> clothes) {
    // Ends the old list's notifications first. A null list leaves the attached pieces as they are.
    _changes.Reset();
    _equippedClothes = std::move(clothes);
    if (_equippedClothes) {
        _changes = _equippedClothes->SubscribeCollectionChanged(
            *this, [this](Object&, const NotifyCollectionChangedEventArgs& change) { OnClothesChanged(change); });
        DetachUnworn(/*unseenOnly=*/false);
        AttachMissing();
    }
}

void ClothesBinder::OnClothesChanged(const NotifyCollectionChangedEventArgs& change) {
    if (change.Action == NotifyCollectionChangedAction::Move) {
        throw NotSupportedError("Moving an element in a ObservableList isn't supported");
    }
    // A list is cleared only to be refilled, mostly with the same pieces.
    if (change.Action == NotifyCollectionChangedAction::Reset) {
        return;
    }
    // If change 2 arrives while change 1 waits, the count is 2 when 1 resumes, so 1 leaves the old
    // pieces for change 2 to remove.
    const int latest = ++_changeCount;
    const Handle<Renderer> renderer = GetNode().GetContainer().TryResolve<Renderer>();
    if (renderer && renderer->IsShowing()) {
        RunUntilDestroyed(ChangeOnceRehearsed(renderer, latest));
    } else {
        DetachUnworn(/*unseenOnly=*/false);
        AttachMissing();
    }
}

Task<> ClothesBinder::ChangeOnceRehearsed(Handle<Renderer> renderer, int change) {
    // What an earlier change put on and this one takes off again never showed, so it goes at once.
    DetachUnworn(/*unseenOnly=*/true);
    // A later change waits for what earlier ones put on too, or for a while neither the old piece nor the new one
    // would show.
    std::vector<Handle<Node>> rehearsed = PiecesOffStage();
    // PiecesOffStage ran before this, so a newly attached piece isn't collected twice.
    std::ranges::move(AttachMissing(), std::back_inserter(rehearsed));
    if (rehearsed.empty()) {
        // What is taken off comes before what is put on in its place, a change each, in the same frame.
        co_await NextFrame();
    } else {
        co_await Rehearse(std::move(renderer), std::move(rehearsed));
    }
    // The list may have been replaced by null during the wait.
    if (change == _changeCount && _equippedClothes) {
        DetachUnworn(/*unseenOnly=*/false);
    }
}

std::vector<Handle<Node>> ClothesBinder::PiecesOffStage() const {
    std::vector<Handle<Node>> pieces;
    for (const Handle<AvatarPart>& part : _equippedParts.Values()) {
        if (!part) {
            continue;
        }
        for (const Handle<Node>& piece : part->Pieces()) {
            if (IsOffStage(piece)) {
                pieces.push_back(piece);
            }
        }
    }
    return pieces;
}

bool ClothesBinder::IsUnseen(const Handle<AvatarPart>& part) {
    // One piece off stage is enough to count the whole part as unseen.
    return part && std::ranges::any_of(part->Pieces(), IsOffStage);
}

// Say the list holds boots, while shoes on show and a coat still off stage are attached:
// unseenOnly takes off just the coat, and without it both go.
void ClothesBinder::DetachUnworn(bool unseenOnly) {
    for (const ClothesId& piece : _equippedParts.Keys()) {
        if (!_equippedClothes->Contains(piece) && (!unseenOnly || IsUnseen(_equippedParts.At(piece)))) {
            _target->Detach(_equippedParts.At(piece));
            _equippedParts.Remove(piece);
        }
    }
}

std::vector<Handle<Node>> ClothesBinder::AttachMissing() {
    std::vector<Handle<Node>> attached;
    for (const ClothesId& piece : *_equippedClothes) {
        // A piece listed twice is attached once, since the first pass records it.
        if (!_equippedParts.Contains(piece)) {
            const ClothesCategory category = _clothesService->GetClothesCategory(piece);
            AvatarPart& part = _assetsLoaderService->GetClothesObject<AvatarPart>(category, piece);
            const Handle<AvatarPart> worn = _target->Attach(part.GetNode());
            // What Attach returned is recorded, not the loaded part, because that is what Detach
            // is given later.
            _equippedParts.Add(piece, worn);
            std::ranges::copy(worn->Pieces(), std::back_inserter(attached));
        }
    }
    return attached;
}

} // namespace Duskmere
