/*
 * Serves as a catalogue that starts empty and is filled by the one login event it waits for from
 * construction on. Until then the parameters read 0 and a lookup throws.
 */
#pragma once

#include "battle/config/IBattlesConfig.h"
#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/container/Roles.h"
#include "platform/core/OrderedMap.h"

namespace Duskmere {

/// Keeps the battles and the battle parameters of the first login.
class BattlesConfig final : public Object, public IBattlesConfig, public IDisposable, IEventListener<LoginDataEvent> {
public:
    explicit BattlesConfig(Handle<IEventBus> eventBus);

    void AddBattleConfig(BattleConfig battleConfig) override;
    void SetBattlesParameters(int maxTurns, int deathCooldown, int revivePercent) override;
    // The reference points into `_battles`, so it must not be used after `Dispose`, which clears
    // them.
    const BattleConfig& GetBattleConfig(const BattleId& id) const override;
    int MaxTurns() const override { return _maxTurns; }
    int DeathCooldown() const override { return _deathCooldown; }
    int RevivePercent() const override { return _revivePercent; }

    void Dispose() override;

private:
    Task<> OnEvent(LoginDataEvent event) override;

    int _maxTurns = 0;
    int _deathCooldown = 0;
    int _revivePercent = 0;
    OrderedMap<BattleId, BattleConfig> _battles;
    // Reset at the first login or on disposal, whichever comes first.
    Subscription _login;
};

} // namespace Duskmere
