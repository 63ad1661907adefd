#pragma once

#include "foundation/game/config/BaseConfigParser.h"
#include "world/matching/ActionMatchingGroup.h"

namespace Duskmere {

class IActionMatchingConditionFactory;
class IRestrictionFactory;

/// How the section reader fills the catalogue of matching groups.
class IActionMatchingServiceInitializer {
public:
    virtual ~IActionMatchingServiceInitializer() = default;

    /// A repeated id is an error.
    virtual void AddMatchingGroup(ActionMatchingGroup actionMatchingGroup) = 0;
};

/// Reads the matching groups, one to a row.
class ActionMatchingConfigParser final : public BaseConfigParser {
public:
    static constexpr int MAX_NUMBER_CONDITIONS = 2;

    ActionMatchingConfigParser(ConfigSection config, IActionMatchingServiceInitializer& initializer,
                               IRestrictionFactory& restrictionFactory,
                               IActionMatchingConditionFactory& conditionFactory)
        : BaseConfigParser(std::move(config)), _initializer(initializer), _restrictionFactory(restrictionFactory),
          _conditionFactory(conditionFactory) {}

    void LoadMatchingGroups();

private:
    ActionMatchingGroup ReadGroup(const ConfigRow& row) const;
    /// Null for a slot that is incomplete or of an unknown type.
    std::shared_ptr<IActionMatchingCondition> ReadCondition(const ConfigRow& row, int slot) const;

    IActionMatchingServiceInitializer& _initializer;
    IRestrictionFactory& _restrictionFactory;
    IActionMatchingConditionFactory& _conditionFactory;
};

} // namespace Duskmere
