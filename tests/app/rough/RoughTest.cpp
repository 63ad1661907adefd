#include "RoughTest.h"

#include "platform/widgets/ScreenReader.h"

namespace Duskmere::Testing {

using namespace Platform;

namespace {

int NumberFromEnvironment(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : usual;
}

} // namespace

/// Hands the game's traffic to the test.
class RoughTest::Wire final : public Object, public IHttpClient {
public:
    explicit Wire(RoughTest& test) : _test(test) {}

    Task<HttpResponse> Post(HttpRequest request) override {
        HttpResponse reply = co_await _test.Network->Post(std::move(request));
        _test.OnLoginReply(reply);
        co_return reply;
    }

    HttpResponse PostAndWait(const HttpRequest& request, std::stop_token stop) override {
        return _test.Carry(request, [&] { return _test.Network->PostAndWait(request, stop); }, stop);
    }

    bool IsBusy() const override { return _test.Network->IsBusy(); }

private:
    RoughTest& _test;
};

RoughTest::RoughTest() {
    SkipTutorials();
    // Logged when a failed save meets a newer one, which depends on how the threads fall.
    Errors.Allow("Multiple Pending operations");
    Options.Adjust = [this](Engine& engine) {
        engine.Services().BindInstance(std::make_shared<Wire>(*this)).As<IHttpClient>();
    };
}

RoughTest::~RoughTest() {
    Close();
}

void RoughTest::PlayRounds(int usualCount, const std::function<void(int, IRandom&)>& play) {
    const int first = NumberFromEnvironment("DUSKMERE_FIRST_ROUND", 0);
    const int end = first + NumberFromEnvironment("DUSKMERE_ROUNDS", usualCount);
    for (int round = first; round < end && !HasFailure(); ++round) {
        // Printed at once, since a crash would leave no other trace of the round.
        fmt::print(stderr, "Round {}\n", round);
        SeededRandom random(round);
        play(round, random);
    }
}

bool RoughTest::Shows(std::string_view text) {
    return OpenGame().GetSession().Get<ScreenReader>().Locate(text).has_value();
}

void RoughTest::PlayTheFirstScene() {
    Play("tap Accept\nuntil FullRewardListView\ntap Claim\nabsent FullRewardListView");
    Close();
}

} // namespace Duskmere::Testing
