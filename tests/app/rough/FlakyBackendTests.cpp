/*
 * Plays on while replies are delayed, lost, refused or garbled, and checks that the saved state
 * never goes back. Each request draws its fault by its path, and Carry or OnLoginReply applies it.
 * PlayASecond then compares the stamp in the saved state with the last one it saw. Once the faults
 * stop, a newer state and all tracked events must arrive within a limited time.
 */
#include "RoughTest.h"
#include "foundation/framework/analytics/IEventTracker.h"
#include "foundation/game/saving/IUserDataSerializationService.h"

#include <atomic>
#include <mutex>
#include <set>

namespace Duskmere::Testing {
namespace {

using namespace Platform;

/// Stamps each state that is collected with the next number.
struct Stamp final : Object, IUserDataSerializer {
    static constexpr char SaveKey[] = "Stamp";
    // The number counts how often the state was collected, not how often it was saved, so stored
    // stamps may skip values but must not fall.
    Json Serialize() const override { return Json::array({++Latest}); }
    mutable int Latest = 0;
};

class FlakyBackend : public RoughTest {
protected:
    enum Fault { Delay, LostRequest, LostReply, ServerError, Unauthorized, Rubbish, FaultCount };

    // Closed here because a running request may still call Carry, which uses members that are gone
    // once the base destructor runs.
    ~FlakyBackend() override { Close(); }

    void OnLoginReply(HttpResponse& reply) override { Spoil(reply, NextFault("/login")); }

    HttpResponse Carry(const HttpRequest& request, const Send& send, std::stop_token stop) override {
        const int fault = NextFault(request.Url);
        if (fault == Delay) {
            // Clock is null until the test sets it, so IsMended may become false only after that.
            Clock->SleepFor(std::chrono::seconds(7), stop);
        }
        // With a lost or garbled reply the request still reaches the backend, which may store a
        // state although the game sees a failure.
        const bool arrives = fault != LostRequest && fault != ServerError && fault != Unauthorized;
        HttpResponse reply = arrives ? send() : HttpResponse{};
        Spoil(reply, fault);
        return reply;
    }

    /// Half of all requests are left alone. Each path has its own chance, whatever order the threads come in.
    int NextFault(const std::string& url) {
        const std::scoped_lock lock(Mutex);
        // The seed is the length of the last path segment with its slash, such as 5 for /sync, so
        // the rest of the address has no influence.
        auto& random = ChanceByUrl.try_emplace(url, url.size() - url.rfind('/')).first->second;
        // FaultCount is 6, so of the draws 0 to 11 the upper half, 6 to 11, matches no fault.
        return IsMended ? FaultCount : random.NextInt(0, 2 * FaultCount);
    }

    static void Spoil(HttpResponse& reply, int fault) {
        if (fault == LostRequest || fault == LostReply) {
            throw HttpError("No reply from the flaky backend");
        }
        if (fault == ServerError || fault == Unauthorized) {
            reply = {.StatusCode = fault == ServerError ? 500 : 401, .Body = "<html>\xFF"};
        } else if (fault == Rubbish) {
            reply.Body = "{\"token\": [\xC3";
        }
    }

    void PlayASecond() {
        const bool saysSo = Shows("No connection") || Shows("Unreadable reply") || Shows("Session expired") ||
                            Shows("Progress not saved") || Shows("Progress saved");
        Play(saysSo ? "tap OK\nrun 1" : "run 1");
        const int stored = SavedState().value(Stamp::SaveKey, Json::array({0}))[0];
        EXPECT_GE(stored, StoredStamp) << "The saved state went back in time";
        StoredStamp = stored;
    }

    // A set, because an event may arrive twice when the reply to it was lost and it is sent again.
    std::set<std::string> ArrivedProbes() const {
        std::set<std::string> names;
        for (const Json& event : ReceivedEvents()) {
            if (const std::string name = event["common_data"]["event_name"]; name.starts_with("probe_")) {
                names.insert(name);
            }
        }
        return names;
    }

    std::mutex Mutex;
    std::map<std::string, SeededRandom> ChanceByUrl;
    std::atomic<bool> IsMended = true;
    ManualClock* Clock = nullptr;
    int StoredStamp = 0;
};

TEST_F(FlakyBackend, TheSavedStateNeverGoesBackAndEveryEventArrivesInTheEnd) {
    SkipTerms();
    OpenHub();
    Close();
    OpenHub();
    Clock = &OpenGame().GetSession().Clock();
    const auto stamp = std::make_shared<Stamp>();
    const Subscription stamping = Get<IUserDataSerializationService>().RegisterUserDataSerializer(stamp.get());
    for (const char* expected : {"trying to log in", "reply to the login", "flaky backend", "Login error", "JSON"}) {
        Errors.Allow(expected);
    }

    IsMended = false;
    std::set<std::string> tracked;
    PlayRounds(20, [&](int round, IRandom& random) {
        Get<IEventTracker>().TrackEvent(*tracked.insert(Format("probe_{0}", round)).first);
        for (int seconds = random.NextInt(1, 7); seconds > 0; --seconds) {
            PlayASecond();
        }
    });

    IsMended = true;
    // If the last stamp is 40, only a state collected later, with 41 or more, proves that saving
    // works again.
    const int lastStampOfTheStorm = stamp->Latest;
    const auto hasCaughtUp = [&] { return StoredStamp > lastStampOfTheStorm && ArrivedProbes() == tracked; };
    for (int seconds = 0; seconds < 300 && !hasCaughtUp(); ++seconds) {
        PlayASecond();
    }
    EXPECT_GT(StoredStamp, lastStampOfTheStorm);
    EXPECT_EQ(ArrivedProbes(), tracked);
}

} // namespace
} // namespace Duskmere::Testing
