/*
 * Copies a character's id, name and rarity from its configuration into a bindable, next to an
 * amount that arrives as text. The factory passes the same arguments on and returns a shared
 * object.
 */
#include "characters/icons/CharacterShardBindable.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

// The properties get their owner and name in the header, so only their values are assigned in the
// body; `Amount` is a plain string.
CharacterShardBindable::CharacterShardBindable(const CharacterBaseConfiguration& configuration, std::string amount)
    : Amount(std::move(amount)) {
    CharacterId = configuration.Id;
    Name = configuration.Name;
    Rarity = configuration.Rarity;
}

std::shared_ptr<CharacterShardBindable>
CharacterShardBindable::FromCharacterConfiguration(const CharacterBaseConfiguration& configuration,
                                                   std::string amount) {
    return std::make_shared<CharacterShardBindable>(configuration, std::move(amount));
}

void CharacterShardBindable::Describe(TypeBuilder<CharacterShardBindable>& type) {
    using Self = CharacterShardBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::CharacterId, &Self::Name, &Self::Rarity, &Self::Amount, &Self::AllowLongPress,
                    &Self::AllowPress>();
}

} // namespace Duskmere
