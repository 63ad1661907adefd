/*
 * Pins down the behaviour of the core helpers: handles, signals, the ordered map, text parsing,
 * formatting, colours and random numbers. The tests share no state, and each works on small
 * literal values whose results can be checked by hand. Many of them centre on edges such as
 * objects destroyed while in use, numbers just out of range and malformed text.
 */
#include "platform/core/Color.h"
#include "platform/core/Format.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Random.h"
#include "platform/core/Signal.h"
#include "platform/core/Text.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::ElementsAre;

// The handle is taken from a bare this during construction, before any shared_ptr owns the object,
// and has to be valid once make_shared returns.
struct SelfAware : Object {
    Handle<SelfAware> Self = this;
};

TEST(Handle, TakenInAConstructorItHoldsItsObjectAndThenEmpties) {
    auto object = std::make_shared<SelfAware>();
    const Handle<SelfAware> handle = object->Self;

    auto pinned = handle.Lock();
    // The locked pointer is now the sole owner, so the handle must hold until that goes as well.
    object = nullptr;
    EXPECT_TRUE(handle);

    pinned = nullptr;
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Lock(), nullptr);
    EXPECT_THROW(handle->ToString(), NullReferenceError);
}

TEST(Signal, HandlersMayChangeTheListAndDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    std::string calls;
    Subscription second;
    Subscription added;
    auto owner = std::make_shared<Object>();
    // The first handler alters everything that Raise is working through. Handler 2 is
    // unsubscribed, the owner of 'o' dies and 'a' joins too late for this round, so none of them
    // is called. Handler 3 still is, although the signal is already destroyed, which gives "13".
    // Raise therefore cannot rely on the signal's own members after a call.
    const Subscription first = signal->Subscribe([&] {
        calls += '1';
        second.Reset();
        owner = nullptr;
        added = signal->Subscribe([&] { calls += 'a'; });
        signal = nullptr;
    });
    second = signal->Subscribe([&] { calls += '2'; });
    signal->Listen(owner.get(), [&] { calls += 'o'; });
    const Subscription last = signal->Subscribe([&] { calls += '3'; });

    signal->Raise();

    EXPECT_EQ(calls, "13");
}

TEST(Signal, AHandlerThatThrowsKeepsNoLaterOneFromItsCall) {
    Signal<> signal;
    std::string calls;
    const Subscription first = signal.Subscribe([&] {
        calls += '1';
        throw ArgumentError("The first broke");
    });
    const Subscription second = signal.Subscribe([&] {
        calls += '2';
        throw InvalidOperationError("The second broke");
    });
    const Subscription third = signal.Subscribe([&] { calls += '3'; });

    // All three handlers run before anything is thrown, and the exception that comes out is the
    // first one, not the second.
    EXPECT_THROW(signal.Raise(), ArgumentError);
    EXPECT_EQ(calls, "123");
}

TEST(OrderedMap, KeepsInsertionOrderThroughReplacementRemovalAndCopying) {
    OrderedMap<std::string, int> original{{"c", 1}, {"a", 2}, {"b", 3}};
    // Replacing "c" keeps its place, while "a", removed and then added again, goes to the end: c,
    // b, a.
    original.Set("c", 4);
    original.Remove("a");
    original["a"] = 5;
    const auto map = original;
    original.Clear();

    EXPECT_THAT(map.Keys(), ElementsAre("c", "b", "a"));
    EXPECT_EQ(map.At("c"), 4);
    EXPECT_THROW(map.At("z"), KeyNotFoundError);
    // Add must find the duplicate in an assigned map too, so lookup has to work after copying
    // back.
    original = map;
    EXPECT_THROW(original.Add("b", 0), ArgumentError);
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(TryParse<int>(" +42 "), 42);
    EXPECT_EQ(TryParse<float>("-1.5e1"), -15.0F);
    // 2147483648 is one more than the largest 32-bit int, and "4.0" is refused although its value
    // is whole.
    for (const char* text : {"", "4x", "4.0", "2147483648", "+-4", "1,000"}) {
        EXPECT_EQ(TryParse<int>(text), std::nullopt) << text;
    }
    for (const char* text : {"1,5", "nan", "inf", "1e99"}) {
        EXPECT_THROW(Parse<float>(text), FormatError) << text;
    }
    // Empty parts are kept: three commas make four parts.
    EXPECT_THAT(Split(",a,,", ','), ElementsAre("", "a", "", ""));
}

TEST(Format, FillsPlaceholders) {
    // Rounding goes away from zero at a half, so 2.5 gives 3, and -0.01 loses its sign when it
    // rounds to 0.0. An empty optional prints as nothing, and a negative width such as {2,-3} pads
    // on the right.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1} {0} {1}", "a", 2), "2 a 2"},
        {Format("{{{0}}}", true), "{True}"},
        {Format("[{0}]", std::optional<int>()), "[]"},
        {Format("{0:N2} {1:N0}", 1234567.891, -1000), "1,234,567.89 -1,000"},
        {Format("{0:F0} {1:F1}", 2.5, -0.01), "3 0.0"},
        {Format("{0:D2}:{1:00} {2:0.##} {3:0%}", 5, 7, 1.5F, 0.25), "05:07 1.5 25%"},
        {Format("{0} {1:X2} {2,3}|{2,-3}|", 0.1F, 10, 7), "0.1 0A   7|7  |"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
    // With a single argument only index 0 exists, so "{1}" is refused just like the torn patterns
    // and the unknown format Q.
    for (const char* pattern : {"{1}", "{0", "}", "{x}", "{-1}", "{0:Q}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
    }
}

TEST(Color, ReadsHtmlForms) {
    EXPECT_EQ(Color::Parse("#FFBC4A").ToString(), "#FFBC4AFF");
    // In the short form each digit is doubled: f, 0, 0, 8 become FF, 00, 00, 88.
    EXPECT_EQ(Color::Parse("#f008").ToString(), "#FF000088");
    EXPECT_EQ(Color::Parse("White"), Color::White());
    // "#-1-1-1" has the right length, and each pair would pass as a signed number, so the digits
    // themselves must be checked.
    for (const char* text : {"", "FFBC4A", "#FFBC4", "#GG0000", "#-1-1-1"}) {
        EXPECT_EQ(Color::TryParse(text), std::nullopt) << text;
    }
}

TEST(Random, CoversItsRangeAndNeverLeavesIt) {
    SeededRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The upper bound is exclusive: -1 to 2 yields -1, 0 and 1. An empty range, as in
        // NextInt(3, 3) below, yields its lower bound.
        seen.insert(random.NextInt(-1, 2));
        EXPECT_THAT(random.NextFloat(), testing::AllOf(testing::Ge(0), testing::Lt(1)));
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.NextInt(3, 3), 3);
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(Random, DrawsTheSameFromASeedOnEveryProcessor) {
    SeededRandom random(7);
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) {
        draws.push_back(random.NextInt(-1'000'000, 1'000'000'000));
    }
    // These numbers are a contract: a change to the generator or to how it maps onto a range
    // breaks them.
    EXPECT_EQ(draws, (std::vector{75384599, 226566414, 779698714, 318291199, 437847634, 978201119}));
    // The float is a whole number of 1/2^24 steps, which a float holds exactly, so plain equality
    // is enough.
    EXPECT_EQ(random.NextFloat(), 12137731.0F / (1 << 24));
}

} // namespace
} // namespace Platform
