/*
 * Answers stat text queries from data that each login event replaces. Until the first login the
 * data is empty, so each query throws.
 */
#pragma once

#include "characters/stats/StatDescriptionServiceData.h"
#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/login/LoginDataEvent.h"

namespace Duskmere {

/// Serves the stats' names and descriptions, as of the latest login.
class StatsDescriptionService final : public Object, public IStatsDescriptionService, IEventListener<LoginDataEvent> {
public:
    explicit StatsDescriptionService(Handle<IEventBus> eventBus);

    StatData GetStatData(const StatType& stat) const override { return _data.GetStatData(stat); }
    // Goes through GetStatData, so the name and description queries fail in the same way for an
    // unknown stat.
    std::string GetStatName(const StatType& stat) const override { return GetStatData(stat).Name; }
    std::string GetStatDescription(const StatType& stat) const override { return GetStatData(stat).Description; }

private:
    Task<> OnEvent(LoginDataEvent event) override;

    StatDescriptionServiceData _data;
    Subscription _login;
};

} // namespace Duskmere
