/*
 * Kills the game at random moments and checks that the next start brings back the same player with
 * no acknowledged progress lost. Carry records each state on its way to the backend, and the login
 * reply shows which one was kept.
 */
#include "RoughTest.h"

namespace Duskmere::Testing {
namespace {

using namespace Platform;

class Kills : public RoughTest {
protected:
    ~Kills() override { Close(); }

    void OnLoginReply(HttpResponse& reply) override { Player = ParseJson(reply.Body).at("player"); }

    HttpResponse Carry(const HttpRequest& request, const Send& send, std::stop_token) override {
        if (!request.Url.ends_with("/sync")) {
            return send();
        }
        // Recorded before sending, because a state may be stored even if its reply never comes.
        // After A, B and C, a success for C leaves C alone.
        StatesSinceAcknowledged.push_back(ParseJson(request.Body).at("player"));
        const HttpResponse reply = send();
        if (reply.IsSuccess()) {
            StatesSinceAcknowledged.erase(StatesSinceAcknowledged.begin(), StatesSinceAcknowledged.end() - 1);
        }
        return reply;
    }

    /// As the latest login gave it.
    Json Player;
    /// The last that was acknowledged, then any that may have arrived too. Read it while nothing is being saved.
    std::vector<Json> StatesSinceAcknowledged;
};

TEST_F(Kills, TheNextStartIsTheSamePlayerWithAllThatWasAcknowledged) {
    PlayTheFirstScene();
    const Json id = Player.at("id");

    PlayRounds(3, [&](int round, IRandom& random) {
        Options.Seed = round;
        Play(Format("run {0}", random.NextFloat(0, 1.5F)));
        Kill();

        // Copied before the restart, whose own saves could shorten the list.
        const std::vector<Json> acceptable = StatesSinceAcknowledged;
        OpenHub();
        EXPECT_EQ(Player.at("id"), id);
        EXPECT_THAT(acceptable, testing::Contains(Player.at("data")));
        Play(Format("monkey {0}", random.NextInt(1, 40)));
        Kill();
    });
}

} // namespace
} // namespace Duskmere::Testing
