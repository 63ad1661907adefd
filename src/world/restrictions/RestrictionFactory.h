/*
 * Declares the factory that turns configured requirements into restrictions. It holds the four
 * services that restrictions may need and shares them with each object it makes.
 */
#pragma once

#include "foundation/game/restrictions/IRestrictionFactory.h"
#include "platform/core/Handle.h"

namespace Duskmere {

class ICalendarService;
class ICampaignService;
class ICharactersService;
class IClothesService;

/// Gives each restriction the service that it asks. Stats and clothes are always the heroine's.
class RestrictionFactory final : public Object, public IRestrictionFactory {
public:
    RestrictionFactory(Handle<ICharactersService> charactersService, Handle<ICampaignService> campaignService,
                       Handle<IClothesService> clothesService, Handle<ICalendarService> calendarService);

    // Covers the kinds that a type name, a text and a number can describe. The methods below take
    // typed arguments instead.
    std::shared_ptr<IRestriction> GetRestriction(const std::string& type, const std::string& value,
                                                 int amount) override;
    std::shared_ptr<IRestriction> GetStatRestriction(const std::string& value, int amount) override;
    std::shared_ptr<IRestriction> GetUniqueActionCompletedRestriction(const SimActionId& simActionId) override;
    std::shared_ptr<IRestriction> GetAnyDayOfTheWeekRestriction(std::vector<DayOfTheWeek> daysOfTheWeek) override;

private:
    // Serves the stat, level and bond level restrictions.
    Handle<ICharactersService> _charactersService;
    Handle<ICampaignService> _campaignService;
    Handle<IClothesService> _clothesService;
    // Used for day restrictions alone.
    Handle<ICalendarService> _calendarService;
};

} // namespace Duskmere
