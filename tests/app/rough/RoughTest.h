#pragma once

#include "platform/core/Random.h"
#include "support/app/GameTest.h"

namespace Duskmere::Testing {

/// The whole game under rough treatment, in seeded rounds. DUSKMERE_ROUNDS sets how many a test plays, and
/// DUSKMERE_FIRST_ROUND where it begins.
class RoughTest : public GameTest {
protected:
    using Send = std::function<Platform::HttpResponse()>;

    RoughTest();
    ~RoughTest() override;

    /// Stops at the first round that fails.
    static void PlayRounds(int usualCount, const std::function<void(int round, Platform::IRandom&)>& play);

    /// Has the last word on the reply to a login.
    virtual void OnLoginReply(Platform::HttpResponse&) {}
    /// Carries a save or an event to the backend, on the sender's own thread.
    virtual Platform::HttpResponse Carry(const Platform::HttpRequest&, const Send& send, std::stop_token) {
        return send();
    }

    bool Shows(std::string_view text);
    void OpenHub() { Play("wait MainHubView\nabsent SplashCanvas"); }
    /// Gives the backend a state with some history in it, and closes the game.
    void PlayTheFirstScene();

private:
    class Wire;
};

} // namespace Duskmere::Testing
