#pragma once

#include "characters/portraits/ContactListCharacterBaseBindable.h"

namespace Duskmere {

/// A contact's card: the bond and the tags of one who is owned, or the shards of one who is not.
class ContactListCharacterBindable final : public ContactListCharacterBaseBindable {
public:
    Property<bool> IsCharacterOwned{this, "IsCharacterOwned"};
    Property<int> BondLevel{this, "BondLevel"};
    Property<int> BondXp{this, "BondXp"};
    /// 0 once the bond can grow no further.
    Property<int> RequiredBondXp{this, "RequiredBondXp"};
    /// May exceed 1.
    Property<float> BondXpProgress{this, "BondXpProgress"};
    ListProperty<std::shared_ptr<TagBindable>> Tags{this, "Tags"};
    Property<int> Shards{this, "Shards"};
    Property<int> ShardsToUnlock{this, "ShardsToUnlock"};
    Property<bool> CanBeUnlocked{this, "CanBeUnlocked"};
    /// Whether the story has brought them yet: a contact's first shards come in the scene that introduces them, so one
    /// who is neither owned nor has a shard is shown without name or face.
    Property<bool> IsKnown{this, "IsKnown"};

    ContactListCharacterBindable(const Duskmere::CharacterId& characterId, Handle<ICharactersService> charactersService,
                                 const ITagsService& tagsService, bool isEmptyCard);
    static void Describe(TypeBuilder<ContactListCharacterBindable>& type);

private:
    void RefreshBondValues();
    void RefreshShards();
};

/// The heroine's card, above her contacts.
class ContactListMainCharacterBindable final : public ContactListCharacterBaseBindable {
public:
    ListProperty<std::shared_ptr<TagBindable>> Tags{this, "Tags"};

    ContactListMainCharacterBindable(const Duskmere::CharacterId& characterId,
                                     Handle<ICharactersService> charactersService, const ITagsService& tagsService);
    static void Describe(TypeBuilder<ContactListMainCharacterBindable>& type);
};

/// A contact whom the player can choose for a hangout, unless they are still resting from the last one.
class InviteContactBindable final : public BindableObject {
public:
    Property<std::shared_ptr<ContactListCharacterBindable>> ContactCardBindable{this, "ContactCardBindable"};
    Property<bool> Selected{this, "Selected"};
    /// In days.
    Property<int> Cooldown{this, "Cooldown"};
    Property<bool> IsOnCooldown{this, "IsOnCooldown"};

    InviteContactBindable(const Duskmere::CharacterId& characterId, Handle<ICharactersService> charactersService,
                          const ITagsService& tagsService, int coolDownDays);
    static void Describe(TypeBuilder<InviteContactBindable>& type);

    Duskmere::CharacterId CharacterId() const { return ContactCardBindable->CharacterId; }
    void SetOnCharacterPressed(std::function<void(InviteContactBindable&)> action);
};

} // namespace Duskmere
