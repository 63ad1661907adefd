/*
 * Fills the contact cards from the characters service. A contact's bond or shard values are read
 * once, while its card is constructed, and nothing here listens for changes, so fresh numbers need
 * a new card. Ownership decides which half is filled: bond and tags, or shards. The heroine's card
 * adds just her tags to what the base holds. An invite card wraps a contact card and adds a
 * cooldown, which also decides whether the card can be pressed.
 */
#include "characters/contacts/ContactCards.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

namespace {

/// What needs nothing is complete.
float ProgressOf(int amount, int needed) {
    // The casts avoid integer division: 3 of 4 gives 0.75, not 0. The result is not clamped, so 5
    // of 4 gives 1.25.
    return needed > 0 ? static_cast<float>(amount) / static_cast<float>(needed) : 1;
}

} // namespace

ContactListCharacterBindable::ContactListCharacterBindable(const Duskmere::CharacterId& characterId,
                                                           Handle<ICharactersService> charactersService,
                                                           const ITagsService& tagsService, bool isEmptyCard)
    : ContactListCharacterBaseBindable(characterId, std::move(charactersService)) {
    // Read through the base's CharactersService, because the parameter of the same name has
    // already been moved from.
    const bool isOwned = CharactersService->IsCharacterOwned(characterId);
    IsCharacterOwned = isOwned;
    ShowShards = !isOwned;
    ShowLevel = isOwned;
    IsEmptyCard = isEmptyCard;
    // One branch runs, so the properties of the other half keep their defaults.
    if (isOwned) {
        RefreshBondValues();
        TagsUtils::InitializeWithTags(*Tags, tagsService, CharactersService->GetConfiguration(characterId).Tags);
    } else {
        RefreshShards();
    }
    // Has to follow RefreshShards, which sets Shards. An owned contact's shards are not read, so
    // ownership alone must be enough to count as known.
    IsKnown = isOwned || Shards.Get() > 0;
}

void ContactListCharacterBindable::Describe(TypeBuilder<ContactListCharacterBindable>& type) {
    using Self = ContactListCharacterBindable;
    type.Base<ContactListCharacterBaseBindable>();
    type.Properties<&Self::IsCharacterOwned, &Self::BondLevel, &Self::BondXp, &Self::RequiredBondXp,
                    &Self::BondXpProgress, &Self::Tags, &Self::Shards, &Self::ShardsToUnlock, &Self::CanBeUnlocked,
                    &Self::IsKnown>();
}

void ContactListCharacterBindable::RefreshBondValues() {
    BondLevel = CharactersService->GetBondLevel(CharacterId);
    BondXp = CharactersService->GetBondXp(CharacterId);
    // A complete bond has no next level to ask about. RequiredBondXp then keeps its default of 0,
    // and ProgressOf turns that into a full bar.
    if (!CharactersService->IsBondComplete(CharacterId)) {
        RequiredBondXp = CharactersService->GetRequiredBondXpToLevelUpBondLevel(CharacterId);
    }
    BondXpProgress = ProgressOf(BondXp, RequiredBondXp);
}

void ContactListCharacterBindable::RefreshShards() {
    Shards = CharactersService->GetShards(CharacterId);
    ShardsToUnlock = CharactersService->GetShardsNeededToUnlock(CharacterId);
    // With 5 of 20 shards the text is "5/20", the progress 0.25, and the contact stays locked; at
    // 20 of 20 the progress is 1 and CanBeUnlocked turns true.
    ShardsProgress = Format("{0}/{1}", Shards.Get(), ShardsToUnlock.Get());
    UnlockProgress = ProgressOf(Shards, ShardsToUnlock);
    CanBeUnlocked = Shards.Get() >= ShardsToUnlock.Get();
}

ContactListMainCharacterBindable::ContactListMainCharacterBindable(const Duskmere::CharacterId& characterId,
                                                                   Handle<ICharactersService> charactersService,
                                                                   const ITagsService& tagsService)
    : ContactListCharacterBaseBindable(characterId, std::move(charactersService)) {
    TagsUtils::InitializeWithTags(*Tags, tagsService, CharactersService->GetConfiguration(characterId).Tags);
}

void ContactListMainCharacterBindable::Describe(TypeBuilder<ContactListMainCharacterBindable>& type) {
    type.Base<ContactListCharacterBaseBindable>();
    type.Properties<&ContactListMainCharacterBindable::Tags>();
}

InviteContactBindable::InviteContactBindable(const Duskmere::CharacterId& characterId,
                                             Handle<ICharactersService> charactersService,
                                             const ITagsService& tagsService, int coolDownDays) {
    ContactCardBindable = std::make_shared<ContactListCharacterBindable>(characterId, std::move(charactersService),
                                                                         tagsService, /*isEmptyCard=*/false);
    Cooldown = coolDownDays;
    IsOnCooldown = coolDownDays > 0;
}

void InviteContactBindable::Describe(TypeBuilder<InviteContactBindable>& type) {
    using Self = InviteContactBindable;
    type.Base<BindableObject>();
    // CharacterId is a method here, read from the inner card, so the id is not stored twice.
    type.Properties<&Self::ContactCardBindable, &Self::Selected, &Self::Cooldown, &Self::IsOnCooldown,
                    &Self::CharacterId>();
}

void InviteContactBindable::SetOnCharacterPressed(std::function<void(InviteContactBindable&)> action) {
    // The view presses the inner card, but the action receives this outer object, which carries
    // the selection and the cooldown. Calling an empty std::function would throw, hence the check.
    const auto press = [this, action = std::move(action)] {
        if (action) {
            action(*this);
        }
    };
    // IsOnCooldown is read whenever the condition is evaluated, not when the command is made.
    ContactCardBindable->OnCharacterPressed = MakeCommand(this, press, [this] { return !IsOnCooldown.Get(); });
}

} // namespace Duskmere
