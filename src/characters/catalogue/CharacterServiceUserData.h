#pragma once

#include "characters/catalogue/CharacterUserData.h"
#include "foundation/game/saving/IUserDataSerializationService.h"

namespace Duskmere {

/// The saved record of every character that the game has asked about.
class CharacterServiceUserData final : public IUserDataSerializer {
public:
    static constexpr char SaveKey[] = "CharacterServiceUserData";

    explicit CharacterServiceUserData(IUserDataSerializationService& serialization);

    /// Starts a record of zeros where there is none, which is saved from then on.
    CharacterUserData& GetCharacterUserData(const CharacterId& id) { return _charactersUserState[id]; }
    bool IsCharacterOwned(const CharacterId& id) { return GetCharacterUserData(id).IsOwned(); }

    Json Serialize() const override;
    void Deserialize(const Json& saved);
    void Dispose() { _saving.Reset(); }

private:
    OrderedMap<CharacterId, CharacterUserData> _charactersUserState;
    Subscription _saving;
};

} // namespace Duskmere
