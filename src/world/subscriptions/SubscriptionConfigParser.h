#pragma once

#include "foundation/framework/resources/ResourceSets.h"
#include "foundation/game/config/BaseConfigParser.h"

namespace Duskmere {

/// How the section reader sets the terms, which are the same for every activity.
class ISubscriptionServiceInitializer {
public:
    virtual ~ISubscriptionServiceInitializer() = default;

    virtual void SetSubscriptionsConfiguration(ResourceCost cost, int expirationTimeInDays) = 0;
};

/// Reads the terms from the first row, if there is one.
class SubscriptionConfigParser final : public BaseConfigParser {
public:
    SubscriptionConfigParser(ConfigSection config, ISubscriptionServiceInitializer& initializer)
        : BaseConfigParser(std::move(config)), _initializer(initializer) {}

    void LoadSubscriptionConfiguration() {
        if (_config.size() > 0) {
            const ConfigRow& row = _config[0];
            const ResourceCost cost(row.Get<std::string>(CURRENCY), row.Get<int>(PRICE));
            _initializer.SetSubscriptionsConfiguration(cost, row.Get<int>(EXPIRATION_TIME));
        }
    }

private:
    static constexpr char CURRENCY[] = "_GAPrice_Currency";
    static constexpr char PRICE[] = "_GAPrice_Amount";
    static constexpr char EXPIRATION_TIME[] = "_GAExpirationTimeInDays";

    ISubscriptionServiceInitializer& _initializer;
};

} // namespace Duskmere
