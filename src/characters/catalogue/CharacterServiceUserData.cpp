/*
 * Saves and restores the characters' records as JSON, and registers itself with the serialization
 * service on construction.
 */
#include "characters/catalogue/CharacterServiceUserData.h"

#include "foundation/game/saving/JsonUtils.h"

namespace Duskmere {

CharacterServiceUserData::CharacterServiceUserData(IUserDataSerializationService& serialization)
    : _saving(serialization.RegisterUserDataSerializer(this)) {}

Json CharacterServiceUserData::Serialize() const {
    return ToJson(_charactersUserState);
}

void CharacterServiceUserData::Deserialize(const Json& saved) {
    // The whole map is replaced, not merged with the records held before.
    _charactersUserState = JsonUtils::DeserializeObject<decltype(_charactersUserState)>(saved);
}

} // namespace Duskmere
