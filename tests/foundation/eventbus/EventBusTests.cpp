/*
 * Pins down how the event bus orders, awaits and ends its dispatches. The fixture registers three
 * listeners, a, b and c, which write their name and the event's number into one shared list; a
 * test sets a listener's Reaction to make it wait, throw or alter the registrations, then compares
 * that list with the expected sequence.
 */
#include "foundation/game/EventBase.h"
#include "support/foundation/FoundationTest.h"

namespace Duskmere::Testing {
namespace {

using testing::ElementsAre;

struct Ping : EventBase {
    int Number = 0;
};

struct Pong : EventBase {};

class Listener final : public Object, IEventListener<Ping>, IEventListener<Pong> {
public:
    Listener(std::string name, std::vector<std::string>& heard) : _name(std::move(name)), _heard(heard) {}

    // Runs after the event has been noted, so a listener that waits or throws still shows up in
    // the list. The default is a task that has already finished.
    std::function<Task<>()> Reaction = [] { return Task<>(); };

private:
    Task<> OnEvent(Ping event) override {
        _heard.push_back(_name + std::to_string(event.Number));
        return Reaction();
    }
    Task<> OnEvent(Pong) override {
        _heard.push_back(_name);
        return {};
    }

    std::string _name;
    std::vector<std::string>& _heard;
};

class EventBusTest : public FoundationTest {
protected:
    std::shared_ptr<Listener> Listen(const std::string& name) {
        const auto listener = std::make_shared<Listener>(name, heard);
        Bus->AddListener<Ping>(listener.get());
        return listener;
    }

    // Must stay above the listeners: members are initialised in order of declaration, and each
    // listener keeps a reference to this list.
    std::vector<std::string> heard;
    std::shared_ptr<Listener> a = Listen("a"), b = Listen("b"), c = Listen("c");
};

// While b waits, neither c nor the second event gets its turn. Opening the gate runs all the rest
// before SetResult returns, and b does not wait again for the second event because the gate stays
// open.
TEST_F(EventBusTest, EachListenerAndEachEventWaitsForTheOneBefore) {
    const TaskCompletionSource<> gate;
    b->Reaction = [&] { return gate.GetTask(); };
    const Task<> dispatch = Bus->Dispatch(std::vector{Ping{.Number = 1}, Ping{.Number = 2}});
    EXPECT_THAT(heard, ElementsAre("a1", "b1"));

    gate.SetResult();
    EXPECT_TRUE(dispatch.IsCompleted());
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "c1", "a2", "b2", "c2"));
}

TEST_F(EventBusTest, ChangesDuringADispatchCountFromTheNext) {
    std::shared_ptr<Listener> d;
    a->Reaction = [&] {
        // The first event still reaches b, and d is not yet called. The second goes to c and d. As
        // a is gone by then, this reaction runs once, so it does not remove a listener that is no
        // longer registered.
        Bus->RemoveListener<Ping>(a.get());
        Bus->RemoveListener<Ping>(b.get());
        d = Listen("d");
        return Task<>();
    };
    Bus->DispatchSync(std::vector{Ping{.Number = 1}, Ping{.Number = 2}});
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "c1", "c2", "d2"));
}

TEST_F(EventBusTest, AListenerMayDestroyItselfAndThoseAfterIt) {
    a->Reaction = [&] {
        a.reset();
        // b expires before its turn and is passed over, and c after it is still served.
        b->Expire();
        return Task<>();
    };
    Bus->DispatchSync(Ping());
    EXPECT_THAT(heard, ElementsAre("a0", "c0"));
}

TEST_F(EventBusTest, DuplicatesAreKeptAndRemovedOneByOne) {
    // The order is now a, b, c, a. Removing takes out the first match, which leaves a at the end:
    // b2, c2, a2.
    Bus->AddListener<Ping>(a.get());
    Bus->DispatchSync(Ping{.Number = 1});
    Bus->RemoveListener<Ping>(a.get());
    Bus->DispatchSync(Ping{.Number = 2});
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "c1", "a1", "b2", "c2", "a2"));

    Bus->RemoveListener<Ping>(a.get());
    EXPECT_THROW(Bus->RemoveListener<Ping>(a.get()), EventListenerNotFoundException);
    EXPECT_THROW(Bus->RemoveListener<Pong>(a.get()), EventListenerNotFoundException);
}

TEST_F(EventBusTest, ATokenEndsItsOwnRegistrationsOnly) {
    Subscription token = Bus->Subscribe<Ping, Pong>(a.get());
    Bus->DispatchSync(Pong());
    // Takes back both registrations of the token but not the one made by Listen, so a still hears
    // the Ping once.
    token.Reset();
    Bus->DispatchSync(Pong());
    Bus->DispatchSync(Ping());
    EXPECT_THAT(heard, ElementsAre("a", "a0", "b0", "c0"));
}

TEST_F(EventBusTest, AFailureEndsTheDispatch) {
    // The failure reaches the caller, and neither c nor the second event is served.
    b->Reaction = []() -> Task<> { throw KeyNotFoundError("lost"); };
    EXPECT_THROW(Bus->DispatchSync(std::vector{Ping(), Ping()}), KeyNotFoundError);
    EXPECT_THAT(heard, ElementsAre("a0", "b0"));
}

TEST_F(EventBusTest, ASynchronousDispatchReportsAListenerThatWaits) {
    b->Reaction = NextFrame;
    EXPECT_THAT([&] { Bus->DispatchSync(Ping()); },
                testing::ThrowsMessage<InvalidOperationError>(testing::HasSubstr("Ping")));
    // Lets the frame pass for which b is still waiting.
    RunFrames();
}

TEST_F(EventBusTest, AWorkerMayRegisterWhileTheMainThreadDispatches) {
    const auto churn = [&] {
        for (int round = 0; round < 200; ++round) {
            // The temporary listener dies at the end of this statement while its registration
            // lives until the end of the round. It listens to Pong, which nobody sends here, so
            // the worker does not write to the shared list.
            const auto token = Bus->Subscribe<Pong>(std::make_shared<Listener>("gone", heard).get());
        }
    };
    const std::jthread worker(churn);
    for (int round = 0; round < 200; ++round) {
        const auto token = Bus->Subscribe<Pong>(a.get());
        Bus->DispatchSync(Ping());
    }
    // 200 rounds of Ping with three listeners each. The extra registration of a is for Pong and
    // adds nothing.
    EXPECT_EQ(heard.size(), 600);
}

} // namespace
} // namespace Duskmere::Testing
