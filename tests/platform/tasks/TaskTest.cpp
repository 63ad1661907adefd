#include "platform/tasks/CancellationScope.h"
#include "support/platform/EngineTest.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Tasks : public Testing::EngineTest {
protected:
    /// Notes `name` once `wait` has ended, and "~name" if it was unwound.
    Task<> Note(Task<> wait, std::string name) {
        try {
            co_await wait;
            Notes.push_back(name);
        } catch (const TaskCanceled&) {
            Notes.push_back("~" + name);
            throw;
        }
    }

    std::vector<std::string> Notes;
};

Task<int> FailAfter(Task<> wait) {
    co_await wait;
    throw InvalidOperationError("boom");
}

TEST_F(Tasks, WaitsEndInTheirOrderAndAFinishedOneDoesNotYield) {
    Note(Delay(100ms), "delay").Forget();
    Note(EndOfFrame(), "end 1").Forget();
    Note(EndOfFrame(), "end 2").Forget();
    Note(NextFrame(), "next").Forget();
    Note({}, "finished").Forget();

    RunFrames(5);
    EXPECT_THAT(Notes, ElementsAre("finished", "next", "end 1", "end 2"));
    RunFrames();
    EXPECT_EQ(Notes.back(), "delay");
}

TEST_F(Tasks, OnlyGameTimeFollowsTheTimeScale) {
    Loop().SetTimeScale(0);
    Note(Delay(50ms), "game").Forget();
    Note(RealTimeDelay(50ms), "real").Forget();
    RunSeconds(1);
    Loop().SetTimeScale(4);
    RunFrames();
    EXPECT_THAT(Notes, ElementsAre("real", "game"));
}

TEST_F(Tasks, AFailureReachesItsAwaiterOrElseTheLog) {
    EXPECT_THROW(Await(WhenAll({FailAfter(NextFrame()), Note(Delay(1s), "slow")})), InvalidOperationError);
    EXPECT_THAT(Notes, ElementsAre("slow"));
    EXPECT_THAT(Logs.TakeErrors(), testing::IsEmpty());

    FailAfter(NextFrame()).Forget();
    RunFrames();
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre("boom"));
}

TEST_F(Tasks, AScopeUnwindsItsFlowsFromTheInsideOut) {
    const TaskCompletionSource<> shared;
    CancellationScope scope;
    scope.Run(Note(WhenAll({Note(Delay(1s), "first"), Note(shared.GetTask(), "second")}), "outer"));
    Note(shared.GetTask(), "bystander").Forget();

    scope.Close();
    scope.Run(Note(NextFrame(), "late"));
    shared.SetResult();
    RunSeconds(2);

    EXPECT_THAT(Notes, ElementsAre("~first", "~second", "~outer", "~late", "bystander"));
}

TEST_F(Tasks, AWaitThatNobodyCanCompleteIsCancelled) {
    std::optional<TaskCompletionSource<int>> source(std::in_place);
    Note(source->GetTask(), "waiter").Forget();
    source.reset();
    EXPECT_THAT(Notes, ElementsAre("~waiter"));
}

struct Poller : Object {
    explicit Poller(int* polls) { PollTwice(polls).Forget(); }

    Task<> PollTwice(int* polls) {
        for (int i = 0; i < 2; ++i) {
            co_await NextFrame();
            *polls += Step;
        }
    }

    int Step = 1;
};

TEST_F(Tasks, ACoroutineBegunInAConstructorNeverOutlivesItsObject) {
    int polls = 0;
    std::make_shared<Poller>(&polls).reset();
    auto kept = std::make_shared<Poller>(&polls);
    RunFrames();
    kept = nullptr;
    RunFrames();
    EXPECT_EQ(polls, 2);
}

Task<int> AddOnThePool(int left, int right) {
    co_await SwitchToThreadPool();
    EXPECT_FALSE(MainLoop::IsMainThread());
    co_await Delay(20ms);
    EXPECT_FALSE(MainLoop::IsMainThread());
    co_return left + right;
}

Task<> CheckSum(int number) {
    EXPECT_EQ(co_await AddOnThePool(number, 1), number + 1);
    EXPECT_TRUE(MainLoop::IsMainThread());
}

TEST_F(Tasks, EachWaitResumesOnTheKindOfThreadThatBeganIt) {
    std::vector<Task<>> sums;
    for (int number = 0; number < 50; ++number) {
        sums.push_back(CheckSum(number));
    }
    Await(WhenAll(sums));
    EXPECT_THROW(NextFrame().Wait(), InvalidOperationError);
}

} // namespace
} // namespace Platform
