/*
 * Drives the login service against a test server and checks what it sends, stores, tracks and
 * starts. A login finds or makes a secret, sends it, reads the reply, stores the identity and
 * announces the data so that features can load their parts; only when all of this has worked does
 * saving start. The failures here strike at different steps of that path. What matters after each
 * is that stored identity and saved progress are not overwritten, and that one login_error or
 * forced_upgrade is tracked.
 */
#include "foundation/game/saving/GameUserDataService.h"
#include "foundation/game/saving/UserDataSerializationService.h"
#include "foundation/session/SessionTest.h"
#include "platform/device/Files.h"

namespace Duskmere::Testing {
namespace {

using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StrEq;
using testing::ThrowsMessage;
using LoginTest = SessionTest;

TEST_F(LoginTest, TheFirstLoginMakesAnIdentityAndLaterOnesUseIt) {
    // Has to listen before the login, which announces its data while it runs.
    EventRecorder<LoginDataEvent> data(*bus);
    const auto first = LogIn();
    const std::string secret = first.Header("tl_player_pwd");
    HttpHeaders headers{{"Content-Type", "application/json; charset=UTF-8"},
                        {"app_build_number", "LOCALBUILD"},
                        {"app_version", "1.2.3"},
                        {"platform", "TestOS"},
                        {"device_model", "Test Phone"},
                        {"tl_player_pwd", secret}};
    EXPECT_EQ(first.Headers, headers);
    EXPECT_EQ(first.Body, R"({"config_version":"1.2.3"})");
    // A random identifier in lower-case hexadecimal, in groups of 8, 4, 4, 4 and 12 digits.
    EXPECT_THAT(secret, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_FALSE(storage->HasKey(LoginService::KEY_DM_SECRET));

    ASSERT_EQ(data.Events.size(), 1);
    EXPECT_EQ(data.Events[0].PlayerId, "P1");
    EXPECT_EQ(WriteJson(data.Events[0].SavedState("A")), "[1]");
    EXPECT_EQ(WriteJson(login->LatestConfigData()), R"({"Misc":[]})");
    EXPECT_TRUE(saver->Running());

    bus->DispatchSync(GameShouldRestart(RestartReason::LoginError));
    // The comparison includes the order of the headers. The second request differs from the first
    // only by the player id in second place, which proves that the same secret was sent again.
    headers.insert(headers.begin() + 1, {"tl_player_id", "P1"});
    EXPECT_EQ(LogIn().Headers, headers);
    EXPECT_THAT(tracker->Names(), ElementsAre("NewUser P1", "UserLoggedIn", "UserLoggedIn"));
}

TEST_F(LoginTest, ASecretInThePlainStorageMovesToTheCredentialStore) {
    storage->SetString(LoginService::KEY_DM_PLAYER_ID, "P1");
    storage->SetString(LoginService::KEY_DM_SECRET, "old");
    // The old secret is sent unchanged, then found in the credential store and gone from the plain
    // storage; a new one would cut the player off from the account.
    EXPECT_EQ(LogIn().Header("tl_player_pwd"), "old");
    EXPECT_EQ(credentials->Find(LoginService::KEY_DM_SECRET), "old");
    EXPECT_FALSE(storage->HasKey(LoginService::KEY_DM_SECRET));
}

TEST_F(LoginTest, TheIdIsNotStoredUnlessTheSecretWas) {
    // A folder in the place of the temporary file makes the write of the credentials fail.
    create_directory(profile / "credentials.json.tmp");
    EXPECT_THROW(LogIn(), IoError);
    // An id stored without its secret would make the next login claim a player it cannot prove to
    // be.
    EXPECT_FALSE(storage->HasKey(LoginService::KEY_DM_PLAYER_ID));
}

TEST_F(LoginTest, ASecretInASilentKeyringIsNeitherSentNorReplaced) {
    storage->SetString(LoginService::KEY_DM_PLAYER_ID, "P1");
    // Its key is in a keyring that does not answer: here, none at all.
    const std::string stored = R"({"keyringEntry":"Game credentials 1","secrets":"00"})";
    WriteFileAtomically(profile / "credentials.json", stored);
    // A secret exists but cannot be read at present. The login stops before any request, and the
    // file stays byte for byte as it was, so the secret can be used once the keyring answers.
    EXPECT_THAT([&] { Await(login->Login()); },
                testing::Throws<UnusableSecretException>(
                    testing::Field(&UnusableSecretException::Why, UnusableSecretException::Cause::KeyringSilent)));
    EXPECT_THAT(tracker->Names(), ElementsAre("login_error"));
    EXPECT_FALSE(server.HasWaiting("/login"));
    EXPECT_EQ(ReadFile(profile / "credentials.json"), stored);
}

TEST_F(LoginTest, A403IsAForcedUpgrade) {
    EXPECT_THAT([&] { LogIn(403, R"({"min_version":"2.0","store":"https://store.example"})"); },
                testing::Throws<ForcedUpgradeException>(
                    testing::AllOf(testing::Field(&ForcedUpgradeException::RequiredVersion, "2.0"),
                                   testing::Field(&ForcedUpgradeException::StoreUrl, "https://store.example"))));
    EXPECT_THAT(tracker->Names(), ElementsAre("forced_upgrade"));
    // The required version comes from the reply, the current one from the app itself.
    EXPECT_EQ(tracker->Calls[0].Extra, (ExtraData{{"min_version", "2.0"}, {"current_version", "1.2.3"}}));
}

TEST_F(LoginTest, EveryOtherFailureIsTrackedOnceAndStartsNothing) {
    // GoodReply names the player P1, while the storage below holds the id Stored.
    constexpr char Mismatch[] = "Stored player id was Stored but backend response player id is P1!";
    struct Case {
        int Status;
        const char* Body;
        testing::Matcher<std::function<void()>> Failure;
        testing::Matcher<ExtraData> Tracked;
        /// Whether the reply was read and kept before the failure.
        bool Kept = false;
    };
    // What is tracked for a refusal is the status and the body just as the server sent them.
    const auto refused = [](int status, const char* body) {
        return ExtraData{{"error_code", std::to_string(status)}, {"error_message", body}};
    };
    // A 403 asks for an upgrade only if its body says so: null is treated as an ordinary refusal,
    // and text that is not JSON fails while being parsed. The last case gets furthest: its reply
    // is accepted, and the failure comes from a feature loading its data. It stands last, so no
    // later case finds the session it leaves.
    const Case cases[] = {
        {401, "who?",
         ThrowsMessage<UnusableSecretException>(
             StrEq("Login error (401): Reason, since the secret of player Stored is missing")),
         refused(401, "who?")},
        {500, "oops", ThrowsMessage<LoginException>(StrEq("Login error (500): Reason")), refused(500, "oops")},
        {403, "null", ThrowsMessage<LoginException>(StrEq("Login error (403): Reason")), refused(403, "null")},
        {403, "<html>", ThrowsMessage<FormatError>(HasSubstr("not valid JSON")), SizeIs(1)},
        {200, "<html>", ThrowsMessage<UnreadableLoginReplyError>(HasSubstr("not valid JSON")), SizeIs(1)},
        {200, R"({"common":{},"player":{"id":"Stored"}})", ThrowsMessage<UnreadableLoginReplyError>(HasSubstr("token")),
         SizeIs(1)},
        {200, GoodReply, ThrowsMessage<PlayerIdMismatchError>(StrEq(Mismatch)),
         Eq(ExtraData{{"error_message", Mismatch}})},
        // A feature that cannot load its saved state, here the terms'.
        {200, R"({"token":"T1","common":{},"player":{"id":"Stored","data":"lost"}})",
         ThrowsMessage<UnreadableLoginReplyError>(HasSubstr("no player data")), SizeIs(1), true},
    };
    const auto serialization = context->Create<UserDataSerializationService>();
    // Needed for the last case, where this service is the one that meets the unusable player data.
    const auto terms = context->Create<GameUserDataService>(Handle<IUserDataSerializationService>(serialization));
    storage->SetString(LoginService::KEY_DM_PLAYER_ID, "Stored");
    for (const Case& failure : cases) {
        // Cleared for each case, so that exactly one tracked call can be expected below.
        tracker->Calls.clear();
        EXPECT_THAT([&] { LogIn(failure.Status, failure.Body); }, failure.Failure) << failure.Body;
        ASSERT_THAT(tracker->Names(), ElementsAre("login_error"));
        EXPECT_THAT(tracker->Calls[0].Extra, failure.Tracked) << failure.Body;
        // A reply that was kept leaves the session and its token in place although the login
        // failed, but saving still does not start.
        EXPECT_EQ(login->LoggedIn(), failure.Kept) << failure.Body;
        EXPECT_EQ(login->SessionToken(), failure.Kept ? "T1" : "") << failure.Body;
        EXPECT_FALSE(saver->Running());
    }
    // None of the failures replaced the stored id, not even the reply that named P1.
    EXPECT_EQ(storage->GetString(LoginService::KEY_DM_PLAYER_ID, ""), "Stored");
}

TEST_F(LoginTest, ADroppedConnectionFailsTheLogin) {
    // Started without waiting for it, so that the test can take the request from the server and
    // drop it before awaiting the result.
    const Task<> attempt = login->Login();
    server.Next("/login").Drop();
    EXPECT_THROW(Await(attempt), HttpError);
    EXPECT_THAT(tracker->Names(), ElementsAre("login_error"));
    // The secret made for this attempt is not kept, as no server has confirmed it.
    EXPECT_FALSE(credentials->Find(LoginService::KEY_DM_SECRET));
}

TEST_F(LoginTest, AFeatureThatCannotLoadFailsTheLoginAndNothingIsSaved) {
    const auto serialization = context->Create<UserDataSerializationService>();
    const auto terms = context->Create<GameUserDataService>(Handle<IUserDataSerializationService>(serialization));
    EXPECT_THAT([&] { LogIn(200, R"({"token":"T1","common":{},"player":{"id":"P1","data":"lost"}})"); },
                testing::ThrowsMessage<UnreadableLoginReplyError>(testing::HasSubstr("no player data")));
    // The player was accepted and counted as new before the feature failed, so both names appear.
    EXPECT_THAT(tracker->Names(), ElementsAre("NewUser P1", "login_error"));

    // Quitting normally saves once more; here that would replace progress that was never loaded.
    bus->DispatchSync(GameWillQuit());
    EXPECT_FALSE(server.HasWaiting("/sync"));
}

TEST_F(LoginTest, APlayerWhoseIdWasLostWithTheSettingsIsNotANewUser) {
    // A secret without an id: the secret is sent as it is, the id comes back in the reply, and no
    // NewUser is tracked because the player existed before.
    credentials->Set(LoginService::KEY_DM_SECRET, "kept");
    const auto exchange = LogIn();
    EXPECT_EQ(exchange.Header("tl_player_pwd"), "kept");
    EXPECT_EQ(storage->GetString(LoginService::KEY_DM_PLAYER_ID, ""), "P1");
    EXPECT_THAT(tracker->Names(), ElementsAre("UserLoggedIn"));
}

TEST_F(LoginTest, ASavedPartOfTheWrongKindFailsTheLoginAndNothingIsSavedOverIt) {
    const auto serialization = context->Create<UserDataSerializationService>();
    // Each round gets a new service that has not loaded yet, while the serialization service is
    // shared by all of them.
    const auto makeTerms = [&] {
        return context->Create<GameUserDataService>(Handle<IUserDataSerializationService>(serialization));
    };
    // Each value is valid JSON but not the array that the part is saved as. Even null counts as
    // damage, unlike a part that is absent.
    for (const char* saved : {R"("lost")", "7", "null", "true"}) {
        SCOPED_TRACE(saved);
        const auto terms = makeTerms();
        const std::string reply = R"({"token":"T1","common":{},"player":{"id":"P1","data":{"GameUserDataService":)" +
                                  std::string(saved) + "}}}";
        // The error names the damaged part by its key.
        EXPECT_THAT([&] { LogIn(200, reply); }, testing::Throws<DamagedSavedStateError>(testing::Field(
                                                    &DamagedSavedStateError::Key, "GameUserDataService")));
        EXPECT_FALSE(saver->Running());
        // Must not send a save: it would put fresh defaults over a part that might still be
        // recovered.
        bus->DispatchSync(GameWillQuit());
        EXPECT_FALSE(server.HasWaiting("/sync"));
    }
    // A part that a newer version added is missing from an older save: the part starts anew.
    const auto terms = makeTerms();
    // Also shows that the failed rounds left nothing behind that keeps a later login from
    // succeeding and starting the saver.
    LogIn(200, R"({"token":"T1","common":{},"player":{"id":"P1","data":{}},"config":{}})");
    EXPECT_TRUE(saver->Running());
    EXPECT_FALSE(terms->AcceptedTermsAndServices());
}

} // namespace
} // namespace Duskmere::Testing
