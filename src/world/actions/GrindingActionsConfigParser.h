/*
 * Declares a parser that makes one pass over its configuration section and hands the results to
 * the map and action services.
 */
#pragma once

#include "foundation/game/config/BaseConfigParser.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

class IMapService;
class IRestrictionFactory;
class IRewardsDisplayStrategyFactory;
class ISimActionService;
class ISpecialTooltipFactory;

/// Reads the repeatable activities into the catalogue, and lists each at its location.
class GrindingActionsConfigParser final : public BaseConfigParser {
public:
    // The section is moved into the base, but the services are kept as references and must outlive
    // the parser.
    GrindingActionsConfigParser(ConfigSection config, IRestrictionFactory& restrictionFactory,
                                IRewardsDisplayStrategyFactory& rewardsDisplayStrategyFactory,
                                ISpecialTooltipFactory& specialTooltipFactory, IMapService& mapService,
                                ISimActionService& simActionService);

    // Call it once: a second pass would add the same names again, for which the catalogue throws.
    void LoadGrindingActions();

private:
    void ReadRules(const ConfigRow& row, SimActionData& action);
    void ReadDisplay(const ConfigRow& row, SimActionData& action);
    // Stores just the action's id in the location, not the action.
    void ListAtLocation(const ConfigRow& row, const SimActionData& action);

    IRestrictionFactory& _restrictionFactory;
    IRewardsDisplayStrategyFactory& _rewardsDisplayStrategyFactory;
    ISpecialTooltipFactory& _specialTooltipFactory;
    IMapService& _mapService;
    ISimActionService& _simActionService;
};

} // namespace Duskmere
