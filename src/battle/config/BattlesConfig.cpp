/*
 * Fills the battle catalogue from the login data: the login event hands this object to a parser,
 * which gets the "Battles" section first and then the "Misc" one.
 */
#include "battle/config/BattlesConfig.h"

#include "battle/config/BattleConfigParser.h"

namespace Duskmere {

namespace {

constexpr char JsonKeyBattles[] = "Battles";
constexpr char JsonKeyMisc[] = "Misc";

} // namespace

BattlesConfig::BattlesConfig(Handle<IEventBus> eventBus) : _login(eventBus->Subscribe<LoginDataEvent>(this)) {}

void BattlesConfig::AddBattleConfig(BattleConfig battleConfig) {
    // Copied before the move, since the arguments of `Add` have no fixed order of evaluation.
    const BattleId id = battleConfig.Id;
    _battles.Add(id, std::move(battleConfig));
}

void BattlesConfig::SetBattlesParameters(int maxTurns, int deathCooldown, int revivePercent) {
    _maxTurns = maxTurns;
    _deathCooldown = deathCooldown;
    _revivePercent = revivePercent;
}

const BattleConfig& BattlesConfig::GetBattleConfig(const BattleId& id) const {
    return _battles.At(id);
}

void BattlesConfig::Dispose() {
    _login.Reset();
    _battles.Clear();
}

Task<> BattlesConfig::OnEvent(LoginDataEvent event) {
    // Ends the listening first, so a second login cannot add the same ids again.
    _login.Reset();
    BattleConfigParser parser(event.Section(JsonKeyBattles), *this);
    parser.LoadBattleConfig();
    parser.LoadBattleMiscConfig(event.Section(JsonKeyMisc));
    return {};
}

} // namespace Duskmere
