/*
 * Plays on while saves are refused, the saved game is deleted or damaged, or the settings cannot
 * be parsed, and checks both what the player reads and what is left on disk. Each test begins with
 * PlayOnce, which makes a profile, closes the game and gives the stored state to compare with. The
 * fault then comes through the network, a file or the login reply, and its moment matters: before
 * a launch, at a login or in the middle of play. Stored state is compared only after Close.
 */
#include "RoughTest.h"
#include "backend/Database.h"
#include "platform/core/Text.h"
#include "platform/device/Files.h"

namespace Duskmere::Testing {
namespace {

namespace fs = std::filesystem;
using namespace Platform;
using namespace testing;

constexpr std::string_view Registration = "af_complete_registration";
// Gives the game progress to save; tests append what they wait for next.
constexpr char PlayAnAction[] = "tap GoOut\ntap YourRoom\ntap PlayAction\nuntil FullRewardListView\ntap Claim";

class UnsavedProgress : public RoughTest {
protected:
    UnsavedProgress() {
        SkipTerms();
        // Allowed for all tests here, which check what the player is told on the screen.
        for (const char* expected : {"Error processing pending requests", "could not answer", "cannot start",
                                     "could not be opened", "is damaged", "is gone", "set aside", "saved state",
                                     "log in with the server", "No reply", "is missing"}) {
            Errors.Allow(expected);
        }
    }

    /// A player who has been to the hub, on a profile of their own; gives what the backend keeps of them.
    Json PlayOnce(const std::string& name) {
        // The profile stays chosen after the call, so the next launch continues this player. Cases
        // in one test need different names, or a later one would inherit the earlier one's
        // profile.
        Options.Host.Profile = Folder / name;
        OpenHub();
        Close();
        return SavedState();
    }

    // Follows the profile that PlayOnce chose last.
    fs::path SavedGame() const { return Options.Host.DataFolder() / "backend/players.sqlite"; }

    /// What the screen says, with each path whole.
    std::string Texts() { return ReplaceAll(Play("state")["texts"].dump(), "\u200B", ""); }

    // Counts each mention in the attribution log; without a log there are none.
    int RegistrationsTracked() {
        const std::string attribution = ReadFileIfPresent(Options.Host.DataFolder() / "attribution.log").value_or("");
        int count = 0;
        for (auto at = attribution.find(Registration); at != std::string::npos;
             at = attribution.find(Registration, at + 1)) {
            ++count;
        }
        return count;
    }
};

TEST_F(UnsavedProgress, SavesRefusedForGoodAreToldOnceWithTheirCauseAndTheLastSaveIsKept) {
    struct Refusal {
        const char* Name;
        std::function<void(UnreliableNetwork&)> Apply;
        const char* Cause;
    };
    const Refusal refusals[] = {
        {"too large",
         [](UnreliableNetwork& network) { network.Answer("/sync", 413, R"({"message":"The body is too large"})"); },
         "413"},
        {"bad request", [](UnreliableNetwork& network) { network.Answer("/sync", 400); }, "400"},
        {"server error", [](UnreliableNetwork& network) { network.Answer("/sync", 503, "<html>"); }, "503"},
        {"no connection", [](UnreliableNetwork& network) { network.CutOff("/sync"); }, "cannot reach the city"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.Name);
        const Json before = PlayOnce(refusal.Name);
        OpenHub();
        // Applied once the hub is open, so that the login succeeds and only later requests are
        // refused.
        refusal.Apply(*Network);
        Play(std::string(PlayAnAction) + "\nwait Progress not saved");
        EXPECT_THAT(Texts(), HasSubstr(refusal.Cause));
        // The long run leaves room for further saves to fail, which must not bring the message
        // back.
        Play("tap OK\nabsent Progress not saved\nrun 40");
        EXPECT_FALSE(Shows("Progress not saved")) << "Each failed save told the player again";
        Close();

        Network->Mend();
        // The refused action has left no trace: storage holds what it held before.
        EXPECT_EQ(SavedState(), before);
        // The kept save must also still open.
        OpenHub();
        Close();
    }
}

TEST_F(UnsavedProgress, ASaveThatGetsThroughAgainIsToldAndKept) {
    const Json before = PlayOnce("mended");
    OpenHub();
    Network->Answer("/sync", 413, R"({"message":"The body is too large"})");
    Play(std::string(PlayAnAction) + "\nwait Progress not saved\ntap OK");
    // Mended while the game runs, and nothing is played afterwards, so the game itself must send
    // the progress again.
    Network->Mend();
    Play("wait Progress saved\nwait being saved again\ntap OK");
    Close();
    // The baseline is older than the action, so a difference here shows that the action was
    // stored.
    EXPECT_NE(SavedState()["MissionsUserDataService"], before["MissionsUserDataService"]);
}

TEST_F(UnsavedProgress, ASavedGameDamagedWhilePlayingIsSaidWhilePlayingAndAtTheNextLaunch) {
    struct Damage {
        const char* Name;
        std::function<void(const fs::path&)> Apply;
        const char* Message;
    };
    const Damage damages[] = {
        {"deleted", [](const fs::path& file) { fs::remove(file); }, "Saved game missing"},
        {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); },
         "Saved game damaged"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        PlayOnce(damage.Name);
        OpenHub();
        damage.Apply(SavedGame());
        // Empty for the deleted file, so the comparison after Close also fails if the game creates
        // a new one.
        const std::optional<std::string> damaged = ReadFileIfPresent(SavedGame());
        // The save as the action begins finds the damage.
        Play(std::string("tap GoOut\ntap YourRoom\ntap PlayAction\nwait ") + damage.Message);
        EXPECT_THAT(Texts(), AllOf(HasSubstr(SavedGame().string()), HasSubstr("while you played")));
        // Finishing the action gives more occasions to save; none may repeat the message or write
        // to the file.
        Play("tap OK\nuntil FullRewardListView\ntap Claim\nrun 10");
        EXPECT_FALSE(Shows(damage.Message));
        Close();
        EXPECT_EQ(ReadFileIfPresent(SavedGame()), damaged) << "The damaged saved game was written";

        // The game was closed, so this is a new launch, which must find the same damage by itself.
        Play(std::string("wait ") + damage.Message);
        EXPECT_THAT(Texts(), AllOf(HasSubstr(SavedGame().string()), Not(HasSubstr("No connection"))));
        Close();
    }
}

// The order matters: the first login is cut off, and the file goes only once the game has started
// and is waiting at the message. The login after OK is then the one that must find it missing.
TEST_F(UnsavedProgress, ASavedGameDamagedBeforeALoginIsSaidAtThatLogin) {
    PlayOnce("before login");
    Network->CutOff("/login");
    Play("wait No connection");
    fs::remove(SavedGame());
    Network->Mend();
    Play("tap OK\nwait Saved game missing");
    EXPECT_THAT(Texts(), HasSubstr(SavedGame().string()));
}

/// Where the saved game's part is of the wrong kind: in the local database, or in the reply of a backend elsewhere.
class WrongKindOfPart : public UnsavedProgress {
protected:
    // Spoils the reply on its way to the game; what the backend stores stays whole.
    void OnLoginReply(HttpResponse& reply) override {
        if (IsSpoilt && reply.IsSuccess()) {
            Json body = ParseJson(reply.Body);
            body["player"]["data"]["InventoryServiceUserData"] = "Coins";
            reply.Body = body.dump();
        }
    }

    // Atomic, so that the test may switch it while a reply is handled on another thread.
    std::atomic<bool> IsSpoilt = false;
};

TEST_F(WrongKindOfPart, FailsTheLoginWithItsNameAndNothingIsSavedOverIt) {
    for (const bool isInTheDatabase : {true, false}) {
        SCOPED_TRACE(isInTheDatabase ? "in the database" : "in the reply");
        const Json before = PlayOnce(isInTheDatabase ? "local" : "remote");
        std::optional<std::string> stored;
        if (isInTheDatabase) {
            // Edits the database directly while the game is closed, changing this one part of the
            // state and leaving the others.
            Backend::Database(SavedGame(), "")
                .Run("UPDATE players SET state = json_set(state, '$.InventoryServiceUserData', 'Coins')");
            stored = SavedState().dump();
        }
        // Just one of the two places is spoilt in each case.
        IsSpoilt = !isInTheDatabase;
        Play("wait Saved game damaged");
        EXPECT_THAT(Texts(), AllOf(HasSubstr("InventoryServiceUserData"), Not(HasSubstr("No connection"))));
        // OK leads to another login, which must fail in the same way; the run after it gives a
        // wrong save time to happen.
        Play("tap OK\nwait Saved game damaged\nrun 6");
        Close();
        // The database case is compared with the state as edited, the reply case with the
        // untouched one.
        EXPECT_EQ(SavedState().dump(), stored.value_or(before.dump()));

        IsSpoilt = false;
        // Only here is the stored game still whole, so only here can the hub open again with the
        // inventory kept.
        if (!isInTheDatabase) {
            OpenHub();
            Close();
            EXPECT_EQ(SavedState()["InventoryServiceUserData"], before["InventoryServiceUserData"]);
        }
    }
}

TEST_F(UnsavedProgress, SettingsThatAreNotJsonAreToldOnceAndTheirPlayerIsNoNewUser) {
    const Json before = PlayOnce("settings");
    // The later check for 1 would prove nothing if the first launch had not been counted once.
    ASSERT_EQ(RegistrationsTracked(), 1);
    const fs::path settings = Options.Host.DataFolder() / "settings.json";
    // Ends after the colon, so it is not JSON and the player's id cannot be read from it.
    WriteFileAtomically(settings, "{\"weyrholt.player_id\": ");

    Play("wait Settings damaged");
    // The message names the copy that was set aside, not the settings file itself.
    EXPECT_THAT(Texts(), HasSubstr(settings.string() + ".damaged-1"));
    Play("tap OK\nwait MainHubView\nabsent SplashCanvas");
    Close();
    EXPECT_EQ(RegistrationsTracked(), 1);
    // The same game data shows that the player was found again without the settings.
    EXPECT_EQ(SavedState()["GameUserDataService"], before["GameUserDataService"]);

    OpenHub();
    EXPECT_FALSE(Shows("Settings damaged"));
}

} // namespace
} // namespace Duskmere::Testing
