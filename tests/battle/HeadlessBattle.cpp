/*
 * Runs a real BattleController without views. HeadlessBattle is the controller's bindable: it
 * records what it is asked to show and answers the callbacks, at once or when the test decides.
 * BattleTest builds the services, makes a setup from them, starts the battle and runs frames until
 * a condition holds.
 */
#include "HeadlessBattle.h"

#include "characters/catalogue/ICharactersService.h"
#include "characters/skills/ISkillsService.h"
#include "support/features/CharacterServices.h"

namespace Duskmere::Testing {

HeadlessBattle::HeadlessBattle(Node& stage, BattleSetup setup, Handle<IClock> clock)
    : _node(&stage.CreateChild("Battle")) {
    setup.Bindable = this;
    Controller = std::make_shared<BattleController>(std::move(setup), std::move(clock));
    // Result stays empty until the battle reports its end here, and Finish waits for just that.
    Controller->Start([] {}, [this](const BattleResult& result) { Result = result; });
}

HeadlessBattle::~HeadlessBattle() {
    // The controller goes first, as it works on the battle through this object, whose node must
    // still be there.
    Controller->Dispose();
    _node->Destroy();
}

void HeadlessBattle::AddCharacter(const CharacterId& characterId, TeamType team) {
    // An enemy Wolf is noted as "-Wolf"; map ids from AddEnvironment go into the same list without
    // a sign.
    Shown.push_back((team == TeamType::Player ? "+" : "-") + characterId.Name());
}

void HeadlessBattle::PresentAvailableSkills(const BattleSkills& skills, SkillChosenCallback onChosenSkill) {
    Offer = skills;
    _onChosenSkill = std::move(onChosenSkill);
}

void HeadlessBattle::PickSkill() {
    ++MenusShown;
    // An empty handle leaves the offer unanswered, though the menu has been counted.
    if (const auto skill = Choose(Offer)) {
        _onChosenSkill(skill);
    }
}

void HeadlessBattle::ShowBattleFinishedPopup(const BattleResult&, std::function<void()> popupClosed) {
    // Kept before the check, so that a test with ClosesPopup off can call it later.
    PopupClosed = std::move(popupClosed);
    if (ClosesPopup) {
        PopupClosed();
    }
}

void HeadlessBattle::ShowBattleFailedMessage(std::function<void()> messageClosed) {
    ++FailureMessages;
    MessageClosed = std::move(messageClosed);
    if (ClosesMessage) {
        MessageClosed();
    }
}

BattleTest::BattleTest() {
    BindCharacterServices(Services());
    Services().Bind<BattlesConfig>().As<IBattlesConfig>().Eager();
    Services().Build();
    LogIn();
    Skills = Services().Resolve<ISkillsService>();
    Characters = Services().Resolve<ICharactersService>();
    Battles = Services().Resolve<IBattlesConfig>();
}

BattleSetup BattleTest::SetupOf(const char* battleId, Team team, std::uint32_t seed) {
    return {.Config = Battles->GetBattleConfig(BattleId(battleId)),
            .PlayerCharacters = std::move(team),
            .MaxTurns = Battles->MaxTurns(),
            .DeathCooldown = Battles->DeathCooldown(),
            .RevivePercent = Battles->RevivePercent(),
            .Random = std::make_shared<SeededRandom>(seed),
            .SkillsService = Skills,
            .CharactersService = Characters,
            .EventBus = Bus};
}

std::shared_ptr<HeadlessBattle> BattleTest::Begin(BattleSetup setup) {
    return std::make_shared<HeadlessBattle>(Stage(), std::move(setup), Clock);
}

void BattleTest::PlayUntil(const std::function<bool()>& condition) {
    // 120 * 60 gives 7200 passes. The condition is tested before the count, so one that already
    // holds runs nothing, and one met by the last pass still succeeds.
    for (int framesLeft = 120 * 60; !condition(); --framesLeft) {
        if (framesLeft == 0) {
            throw Error("The battle never got there");
        }
        RunFrames();
    }
}

BattleResult BattleTest::Finish(const HeadlessBattle& battle) {
    PlayUntil([&] { return battle.Result.has_value(); });
    return *battle.Result;
}

} // namespace Duskmere::Testing
