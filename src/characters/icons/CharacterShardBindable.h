/*
 * Holds what a view needs to show one character's shards: the character's identity, its rarity and
 * the amount as text. The constructor and the shared factory both copy from the configuration.
 */
#pragma once

#include "characters/catalogue/CharacterBaseConfiguration.h"
#include "databinding/Bindables.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// A number of one character's shards.
class CharacterShardBindable final : public BindableObject {
public:
    // The type is qualified because the member of the same name hides it inside the class.
    Property<Duskmere::CharacterId> CharacterId{this, "CharacterId"};
    Property<std::string> Name{this, "Name"};
    Property<RarityType> Rarity{this, "Rarity"};
    /// A change of it is not announced.
    std::string Amount;
    Property<bool> AllowLongPress{this, "AllowLongPress"};
    Property<bool> AllowPress{this, "AllowPress"};

    CharacterShardBindable(const CharacterBaseConfiguration& configuration, std::string amount);
    static std::shared_ptr<CharacterShardBindable>
    FromCharacterConfiguration(const CharacterBaseConfiguration& configuration, std::string amount);
    static void Describe(TypeBuilder<CharacterShardBindable>& type);
};

} // namespace Duskmere
