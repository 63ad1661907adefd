/*
 * Exercises the saving of user data from registration to the saver. Serializers register under a
 * key, and the service gathers their parts into one JSON object, on a five-second timer, on demand
 * or when the game closes. A login brings the saved parts back to the features that own them. Much
 * depends on order: who registered last, whether saving is paused, and whether a part was loaded
 * before.
 */
#include "foundation/framework/appevents/AppEvents.h"
#include "foundation/framework/login/ILoginService.h"
#include "foundation/game/saving/GameUserDataService.h"
#include "foundation/game/saving/StateStorageService.h"
#include "support/foundation/FoundationTest.h"

namespace Duskmere::Testing {
namespace {

using testing::ElementsAre;

// A negative Count makes Serialize throw. Count is declared before Saving so that it is set before
// the constructor registers this object, and still exists while Saving is being destroyed.
struct Counter final : IUserDataSerializer {
    static constexpr char SaveKey[] = "Counter";

    Counter(IUserDataSerializationService& serialization, int count)
        : Count(count), Saving(serialization.RegisterUserDataSerializer(this)) {}

    Json Serialize() const override { return Count < 0 ? throw Error("uncountable") : ToJsonArray(Count); }

    int Count;
    Subscription Saving;
};

using SavingTest = FoundationTest;

TEST_F(SavingTest, SavesEveryFiveSecondsExceptWhilePausedHoweverOftenStarted) {
    Counter counter(*Serialization, 1);
    Serialization->StartBackgroundSerializer();
    // A second start must not add a second timer, which would save twice per interval.
    Serialization->StartBackgroundSerializer();
    RunSeconds(4.9f);
    EXPECT_TRUE(Saver->States.empty());
    RunSeconds(0.2f);

    // The pause stops the timer but not a forced save: five seconds with 2 leave no state, while 3
    // is saved at once.
    Serialization->PauseSerialization();
    counter.Count = 2;
    RunSeconds(5);
    counter.Count = 3;
    Serialization->ForceSerialization();

    Serialization->ResumeSerialization();
    counter.Count = 4;
    RunSeconds(5);
    EXPECT_THAT(Saver->States, ElementsAre(R"({"Counter":[1]})", R"({"Counter":[3]})", R"({"Counter":[4]})"));
}

TEST_F(SavingTest, AThrowingSerializerCostsOneRoundOnly) {
    Counter counter(*Serialization, -1);
    Serialization->StartBackgroundSerializer();
    RunSeconds(5.1f);
    // In the background the exception is logged and the timer goes on; a forced save passes it to
    // the caller instead.
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre(testing::HasSubstr("uncountable")));
    EXPECT_THROW(Serialization->ForceSerialization(), Error);

    counter.Count = 1;
    RunSeconds(5);
    EXPECT_THAT(Saver->States, ElementsAre(R"({"Counter":[1]})"));
}

TEST_F(SavingTest, AnEntryOutlivesItsSerializerAndPassesToItsSuccessor) {
    Serialization->ForceSerialization();
    EXPECT_TRUE(Saver->States.empty());

    const auto terms = Services().Create<GameUserDataService>();
    std::optional<Counter> first(std::in_place, *Serialization, 1);
    Counter second(*Serialization, 2);
    // The second Counter has already taken over the key, so the end of the first must not remove
    // its entry.
    first.reset();
    EXPECT_EQ(SavedText("Counter"), "[2]");

    Serialization->UnregisterUserDataSerializer(&second);
    // The entry keeps the last text of the departed serializer, so this change to 3 is not read.
    second.Count = 3;
    EXPECT_EQ(SavedText("Counter"), "[2]");
}

TEST_F(SavingTest, ClosingSavesOnceMoreUnlessPaused) {
    Counter counter(*Serialization, 1);
    Bus->DispatchSync(GameWillQuit());
    Serialization->PauseSerialization();
    // While paused, a closing game adds no state, so the list still holds just the one from the
    // first event.
    Bus->DispatchSync(GameWillQuit());
    EXPECT_THAT(Saver->States, ElementsAre(R"({"Counter":[1]})"));
}

TEST_F(SavingTest, TheTermsAcceptanceIsLoadedOnceAndSaved) {
    const auto acceptedAfterLoginWith = [&](const char* player) {
        // A new service for each call, gone when the call returns or throws, so no acceptance
        // carries over to the next case.
        const auto terms = Services().Create<GameUserDataService>();
        Player = ParseJson(player);
        LogIn();
        return terms->AcceptedTermsAndServices();
    };
    EXPECT_TRUE(acceptedAfterLoginWith(R"({"GameUserDataService":[true]})"));
    EXPECT_THROW(acceptedAfterLoginWith(R"({"GameUserDataService":true})"), DamagedSavedStateError);
    // A missing part means a player who has not accepted yet, whereas a part of the wrong shape is
    // damage and must not pass for false.
    EXPECT_FALSE(acceptedAfterLoginWith("{}"));
    EXPECT_THROW(acceptedAfterLoginWith(R"({"GameUserDataService":[]})"), DamagedSavedStateError);
    EXPECT_THROW(acceptedAfterLoginWith("null"), JsonError);

    const auto terms = Services().Create<GameUserDataService>();
    Player = ParseJson(R"({"GameUserDataService":[false]})");
    LogIn();
    terms->TermsAndServicesWereAccepted();
    // Player still says false here; a second load would undo the acceptance just given.
    LogIn();
    EXPECT_EQ(SavedText("GameUserDataService"), "[true]");
}

TEST_F(SavingTest, ADisposedServiceNeitherHearsALoginNorIsSaved) {
    const auto terms = Services().Create<GameUserDataService>();
    terms->Dispose();
    Player = ParseJson(R"({"GameUserDataService":[true]})");
    LogIn();
    EXPECT_FALSE(terms->AcceptedTermsAndServices());
    EXPECT_TRUE(SavedState().empty());
}

TEST(StateStorageTest, HandsEachStateOverOnce) {
    StateStorageService storage;
    storage.StoreState("name", 1);
    // The refused second store leaves the first value in place, and restoring removes it, so a
    // second restore finds no key.
    EXPECT_THROW(storage.StoreState("name", 2), ArgumentError);
    EXPECT_EQ(std::any_cast<int>(storage.RestoreState("name")), 1);
    EXPECT_THROW(storage.RestoreState("name"), KeyNotFoundError);
}

} // namespace
} // namespace Duskmere::Testing
