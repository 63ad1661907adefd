/*
 * Puts the character service together and fills it when the player logs in. Each parser gets its
 * own config section and calls back into the service, which hands the values to the catalogue; the
 * two saved states are read after that.
 */
#include "characters/catalogue/CharacterService.h"

#include "characters/catalogue/CharacterConfigParsers.h"

namespace Duskmere {

CharacterService::CharacterService(Handle<IEventBus> eventBus, Handle<IUserDataSerializationService> serialization,
                                   Handle<IGameConsoleService> console)
    : _login(eventBus->Subscribe<LoginDataEvent>(this)), _userData(*serialization),
      _statModifiers(eventBus, *serialization),
      _logic(std::make_shared<CharacterServiceLogic>(_data, _userData, _statModifiers, eventBus)),
      _cheats(std::move(console), _logic) {}

Task<> CharacterService::OnEvent(LoginDataEvent event) {
    // Ending the subscription first lets one login fill the catalogue, not each later one.
    _login.Reset();
    BondLevelConfigParser(event.Section("BondLevel"), *this).LoadBondLevel();
    BondXpSourceConfigParser(event.Section("BondXpSources"), *this).LoadBondXpSource();
    CharacterRarityConfigParser(event.Section("CharacterRarity"), *this).LoadCharacterRarity();
    CharactersConfigParser(event.Section("Characters"), *this).LoadCharacters();
    EnemiesConfigParser(event.Section("Enemies"), *this).LoadCharacters();
    event.ReadSavedState(CharacterServiceUserData::SaveKey,
                         [this](const Json& saved) { _userData.Deserialize(saved); });
    event.ReadSavedState(CharacterServiceStatModifiersUserData::SaveKey,
                         [this](const Json& saved) { _statModifiers.Deserialize(saved); });
    return {};
}

// _logic also disposes _userData and _statModifiers, so they are not disposed here.
void CharacterService::Dispose() {
    _logic->Dispose();
    _cheats.Dispose();
}

} // namespace Duskmere
