/*
 * Builds the clothes service and fills it once, when the login data arrives. The constructor only
 * wires the parts and subscribes; until OnEvent has run, the catalogue and the rules are empty and
 * the saved outfits unread.
 */
#include "characters/clothes/ClothesService.h"

#include "characters/clothes/ClothesConfigParsers.h"

namespace Duskmere {

ClothesService::ClothesService(Handle<IInventoryService> inventoryService, Handle<ICharactersService> charactersService,
                               Handle<IStatModifierRegistrator> statModifiers, Handle<IEventBus> eventBus,
                               Handle<IUserDataSerializationService> serialization)
    : _login(eventBus->Subscribe<LoginDataEvent>(this)), _userData(_data, *serialization),
      _logic(std::move(inventoryService), std::move(charactersService), std::move(statModifiers), eventBus, _data,
             _userData) {}

/// The character service has read its saved modifiers by now, of which the bonuses of clothes are given anew.
Task<> ClothesService::OnEvent(LoginDataEvent event) {
    // One login fills the tables: loading the same rules again would throw, since a repeated rule
    // is an error.
    _login.Reset();
    ClothesConfigParser(event.Section("Clothes"), *this).LoadClothesConfiguration();
    ClothesCategoriesRulesConfigParser(event.Section("ClothesCategoriesRules"), *this)
        .LoadClothesCategoriesRulesConfiguration();
    ClothesSubcategoriesRulesConfigParser(event.Section("ClothesSubcategoriesRules"), *this)
        .LoadClothesSubcategoriesRulesConfiguration();
    event.ReadSavedState(ClothesServiceUserData::SaveKey, [this](const Json& saved) { _userData.Deserialize(saved); });
    // Comes last, as it looks up each worn piece in the catalogue to find its stat.
    _logic.GiveBonusesOfWhatIsWorn();
    return {};
}

} // namespace Duskmere
