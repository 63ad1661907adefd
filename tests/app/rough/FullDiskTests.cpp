/*
 * Limits how large files may grow and checks that the game names the trouble, keeps the profile
 * intact and saves once there is room. OpenWithRoomFor makes one start under such a limit and
 * returns what the player was told, from the window or from the system's box. The fixture allows
 * the errors that a full disk is expected to log.
 */
#include "RoughTest.h"
#include "app/host/EndingFailure.h"
#include "platform/device/Files.h"
#include "platform/render/display/WindowlessDisplay.h"
#include "support/platform/FileSizeLimit.h"

namespace Duskmere::Testing {
namespace {

using namespace Platform;
using Platform::Testing::LimitFilesTo;
using namespace testing;

class FullDisk : public RoughTest {
protected:
    FullDisk() {
        SkipTerms();
        for (const char* expected : {"Could not write", "database failed", "trying to log in", "Login error (50",
                                     "no room", "could not be opened"}) {
            Errors.Allow(expected);
        }
    }

    /// What the player read of what kept the game from opening, in its window or in the system's box, if anything did.
    std::optional<std::string> OpenWithRoomFor(rlim_t bytes) {
        // Held until the function returns, so closing the game happens under the limit too.
        const Subscription full = LimitFilesTo(bytes);
        WindowlessDisplay box;
        try {
            TellWhatEndsTheGame(box, [&] { Play("run 1.5"); });
        } catch (const std::exception&) {
            Close();
            return box.ShownFailures().at(0);
        }
        const bool isTold = Shows("Saved game cannot open");
        // Zero-width spaces let long paths break across lines; without removing them a search for
        // the whole path would fail.
        const std::string texts = ReplaceAll(Play("state")["texts"].dump(), "\u200B", "");
        Close();
        return isTold ? std::optional(texts) : std::nullopt;
    }
};

TEST_F(FullDisk, AProfileThatCannotBeMadeIsNamedInTheError) {
    // A regular file cannot contain a folder, so the profile beneath it can never be made.
    WriteFileAtomically(Folder / "file", "");
    Options.Host.Profile = Folder / "file/profile";
    EXPECT_THAT([&] { OpenGame(); }, ThrowsMessage<IoError>(HasSubstr(Options.Host.Profile->string())));
}

TEST_F(FullDisk, ALoginThatFindsNoRoomSaysSoAndNotThatTheConnectionFailed) {
    Network->Answer("/login", 507);
    Play("wait No room to save\nwait The disk is full");
    EXPECT_FALSE(Shows("No connection"));
    // Mended before OK is tapped, so that the next attempt to log in succeeds.
    Network->Mend();
    Play("tap OK\nwait MainHubView\nabsent SplashCanvas");
}

TEST_F(FullDisk, AStartWithoutRoomSaysWhereAndDamagesNothing) {
    PlayRounds(2, [&](int round, IRandom& random) {
        Options.Host.Profile = Folder / Format("profile-{0}", round);
        const auto startWithoutRoom = [&] {
            // The exponent is drawn first, so small limits of a few hundred bytes come up as
            // readily as large ones. Having been told nothing is fine too, as the room may have
            // sufficed.
            const auto error = OpenWithRoomFor(random.NextInt(0, 1 << random.NextInt(8, 18)));
            EXPECT_THAT(error, AnyOf(Eq(std::nullopt), Optional(HasSubstr(Options.Host.Profile->string()))));
        };
        startWithoutRoom();
        OpenHub();
        Close();
        // Read after a complete start, to show that the cramped start below does not replace the
        // player's credentials.
        const std::string identity = ReadFile(*Options.Host.Profile / "credentials.json");

        startWithoutRoom();
        EXPECT_EQ(SavedState()["GameUserDataService"], Json::array({true}));
        OpenHub();
        Close();
        EXPECT_EQ(ReadFile(*Options.Host.Profile / "credentials.json"), identity);
    });
}

TEST_F(FullDisk, ASaveThatFindsNoRoomIsToldOnceAndMadeOnceThereIsSome) {
    OpenHub();
    Close();
    const Json before = SavedState();
    OpenHub();
    const Driving::LoggedErrors reported;
    const std::size_t savesBefore = Network->RequestsTo("/sync").size();
    {
        const Subscription full = LimitFilesTo(0);
        Play("tap GoOut\ntap YourRoom\ntap PlayAction\nuntil FullRewardListView\nwait No room to save");
        Play("tap OK\nabsent No room to save\ntap Claim\nrun 30");
        EXPECT_FALSE(Shows("No room to save")) << "Each attempt to save told the player again";
        // At least three more attempts show that the game kept trying, which gives the silence
        // checked above its meaning.
        EXPECT_GE(Network->RequestsTo("/sync").size(), savesBefore + 3);
    }
    EXPECT_THAT(reported.NotAllowed(), Contains(HasSubstr("could not answer /sync")));
    // The limit ended with the block above, so the state can be saved by the time the game has
    // closed.
    Close();
    EXPECT_NE(SavedState()["MissionsUserDataService"], before["MissionsUserDataService"]);
    OpenHub();
}

} // namespace
} // namespace Duskmere::Testing
