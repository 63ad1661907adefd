/*
 * Builds restriction objects from configuration text or typed arguments, handing each the service
 * it will query. Nothing is checked here, because a restriction asks its service only when it is
 * tested.
 */
#include "world/restrictions/RestrictionFactory.h"

#include "platform/core/Log.h"
#include "world/restrictions/AnyDayOfTheWeekRestriction.h"
#include "world/restrictions/Restrictions.h"

namespace Duskmere {

RestrictionFactory::RestrictionFactory(Handle<ICharactersService> charactersService,
                                       Handle<ICampaignService> campaignService, Handle<IClothesService> clothesService,
                                       Handle<ICalendarService> calendarService)
    : _charactersService(std::move(charactersService)), _campaignService(std::move(campaignService)),
      _clothesService(std::move(clothesService)), _calendarService(std::move(calendarService)) {}

// The type decides how the value is read: as a stat, a clothes tag or a character id. The amount
// is the level or stat value to reach, and a clothes tag ignores it.
std::shared_ptr<IRestriction> RestrictionFactory::GetRestriction(const std::string& type, const std::string& value,
                                                                 int amount) {
    if (type == StatRestriction::TYPE) {
        return GetStatRestriction(value, amount);
    }
    if (type == ClothesTagRestriction::TYPE) {
        return std::make_shared<ClothesTagRestriction>(_clothesService, CharacterConstants::MAIN_CHARACTER_ID,
                                                       TagId(value));
    }
    if (type == CharacterLevelRestriction::TYPE) {
        // Unlike stats and clothes, levels and bond levels belong to the character that the value
        // names.
        return std::make_shared<CharacterLevelRestriction>(_charactersService, CharacterId(value), amount);
    }
    if (type == CharacterBondLevelRestriction::TYPE) {
        return std::make_shared<CharacterBondLevelRestriction>(_charactersService, CharacterId(value), amount);
    }
    Log::Error(fmt::format("Restriction type {} is not supported", type));
    return std::make_shared<NullRestriction>(true);
}

std::shared_ptr<IRestriction> RestrictionFactory::GetStatRestriction(const std::string& value, int amount) {
    return std::make_shared<StatRestriction>(_charactersService, CharacterConstants::MAIN_CHARACTER_ID, StatType(value),
                                             amount);
}

// Has no type name in GetRestriction, so callers must ask for it here. The same goes for the day
// restriction.
std::shared_ptr<IRestriction> RestrictionFactory::GetUniqueActionCompletedRestriction(const SimActionId& simActionId) {
    return std::make_shared<UniqueActionCompletedRestriction>(_campaignService, simActionId);
}

std::shared_ptr<IRestriction>
RestrictionFactory::GetAnyDayOfTheWeekRestriction(std::vector<DayOfTheWeek> daysOfTheWeek) {
    return std::make_shared<AnyDayOfTheWeekRestriction>(_calendarService, std::move(daysOfTheWeek));
}

} // namespace Duskmere
