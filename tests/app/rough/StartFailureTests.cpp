#include "RoughTest.h"
#include "app/host/EndingFailure.h"
#include "backend/Database.h"
#include "platform/device/Files.h"
#include "platform/device/ProfileLock.h"
#include "platform/render/display/WindowlessDisplay.h"
#include "support/app/ProfileSnapshot.h"
#include "support/platform/FileSizeLimit.h"

namespace Duskmere::Testing {
namespace {

namespace fs = std::filesystem;
using namespace Platform;
using namespace testing;

/// A fault that meets the game before the hub opens: a file of the profile, or an asset built before the first frame.
struct StartFailure {
    const char* Name;
    /// Damages the profile of a player who has been to the hub, or the assets; what it gives is held while the game
    /// starts.
    std::function<Subscription(const fs::path& profile)> Apply;
    /// The title of what the player reads first: the game's message, or the system's box when the game cannot draw
    /// hers.
    std::string Title;
    /// What the message names: a path under the profile, the profile itself when empty, or else an asset.
    fs::path Named;
    bool IsAsset = false;
};

/// The whole start-up, told as the window tells it: a failure that ends the game shows in the system's box.
class StartFailures : public RoughTest {
protected:
    StartFailures() {
        SkipTerms();
        for (const char* expected : {"cannot start", "could not be opened", "is not a", "is read-only", "is damaged",
                                     "is held by", "Could not", "cannot go on", "A file that the game needs",
                                     "Not even the message", "The secret", "Popup.xml"}) {
            Errors.Allow(expected);
        }
    }

    StartFailure Asset(const char* name, const char* file, AssetDamage damage) {
        return {.Name = name,
                .Apply =
                    [=, this](const fs::path&) {
                        DamageAsset(file, damage);
                        return Subscription();
                    },
                .Title = EndingFailureTitle,
                .Named = file,
                .IsAsset = true};
    }

    static StartFailure Profile(const char* name, const std::function<void(const fs::path&)>& damage, std::string title,
                                fs::path named) {
        return {.Name = name,
                .Apply =
                    [=](const fs::path& profile) {
                        damage(profile);
                        return Subscription();
                    },
                .Title = std::move(title),
                .Named = std::move(named)};
    }

    /// The words of the box, or else of the game's message once it shows.
    std::string WhatThePlayerReads(const std::string& title) {
        WindowlessDisplay box;
        try {
            TellWhatEndsTheGame(box, [&] { OpenGame().GetSession().RunFrames(3 * Driving::Session::FramesPerSecond); });
        } catch (const std::exception&) {
            EXPECT_EQ(box.ShownFailures().size(), 1);
            return box.ShownFailures().empty() ? "" : box.ShownFailures().front();
        }
        Play("wait " + title);
        // The path may break after each slash.
        return ReplaceAll(Play("state")["texts"].dump(), "\u200B", "");
    }
};

TEST_F(StartFailures, EachIsToldWithItsFileAndChangesNothing) {
    using enum AssetDamage;
    const std::vector<StartFailure> failures = {
        Asset("theme garbage", "UI/Kit/Dusk.theme.xml", RandomBytes),
        Asset("theme a folder", "UI/Kit/Dusk.theme.xml", FolderInItsPlace),
        Asset("story theme empty", "Narrative/Story.theme.xml", Emptied),
        Asset("kit's button", "UI/Kit/Button.xml", RandomBytes),
        {.Name = "message popup, when the splash has a message",
         .Apply =
             [this](const fs::path& profile) {
                 DamageAsset("UI/Kit/Popup.xml", RandomBytes);
                 fs::remove(profile / "credentials.key");
                 return Subscription();
             },
         .Title = EndingFailureTitle,
         .Named = "UI/Kit/Popup.xml",
         .IsAsset = true},
        Profile(
            "backend a file",
            [](const fs::path& profile) {
                fs::rename(profile / "backend", profile / "backend.moved");
                WriteFileAtomically(profile / "backend", "");
            },
            "Saved game damaged", "backend"),
        Profile(
            "backend read-only without its certificate",
            [](const fs::path& profile) {
                fs::remove(profile / "backend/certificate.pem");
                fs::permissions(profile / "backend", fs::perms::owner_write, fs::perm_options::remove);
            },
            "Saved game read-only", "backend"),
        Profile(
            "database's shared memory a folder",
            [](const fs::path& profile) { fs::create_directory(profile / "backend/players.sqlite-shm"); },
            "Saved game damaged", "backend/players.sqlite-shm"),
        Profile(
            "key of the wrong size",
            [](const fs::path& profile) { WriteFileAtomically(profile / "credentials.key", "00ff"); },
            "Sign-in key damaged", "credentials.key"),
        {.Name = "database held by another program",
         .Apply =
             [](const fs::path& profile) {
                 auto other = std::make_shared<Backend::Database>(profile / "backend/players.sqlite", "");
                 other->Run("BEGIN EXCLUSIVE");
                 return Subscription([other] { other->Run("ROLLBACK"); });
             },
         .Title = "Saved game cannot open",
         .Named = "backend/players.sqlite"},
        {.Name = "profile in use by another game",
         .Apply =
             [](const fs::path& profile) { return Subscription([lock = std::make_shared<ProfileLock>(profile)] {}); },
         .Title = EndingFailureTitle},
    };
    Options.Host.Profile = Folder / "played";
    OpenHub();
    Close();
    const std::vector<fs::path> assets = Options.Host.AssetFolders;
    for (std::size_t row = 0; row < failures.size(); ++row) {
        const StartFailure& failure = failures[row];
        SCOPED_TRACE(failure.Name);
        // Named so that no path that a message names is part of it.
        const fs::path profile = Folder / Format("profile-{0}", row);
        fs::copy(Folder / "played", profile, fs::copy_options::recursive);
        Options.Host.Profile = profile;
        Options.Host.AssetFolders = assets;
        fs::remove_all(Folder / "assets");
        const Subscription held = failure.Apply(profile);
        const ProfileSnapshot before(profile);

        const fs::path named = failure.IsAsset         ? failure.Named
                               : failure.Named.empty() ? profile
                                                       : profile / failure.Named;
        // Quit and started again, it says the same, and has still changed nothing.
        for (const char* launch : {"first", "second"}) {
            SCOPED_TRACE(launch);
            EXPECT_THAT(WhatThePlayerReads(failure.Title),
                        AllOf(HasSubstr(failure.Title), HasSubstr(named.string()), Not(HasSubstr("No connection"))));
            Close();
            EXPECT_EQ(ProfileSnapshot(profile), before);
        }
    }
}

TEST_F(StartFailures, ASavedGameBehindALinkIsFollowed) {
    const fs::path profile = Folder / "linked";
    Options.Host.Profile = profile;
    OpenHub();
    Close();
    const Json saved = SavedState();
    fs::create_directory(Folder / "elsewhere");
    fs::rename(profile / "backend/players.sqlite", Folder / "elsewhere/players.sqlite");
    fs::create_symlink(Folder / "elsewhere/players.sqlite", profile / "backend/players.sqlite");

    OpenHub();
    Play("tap GoOut\ntap YourRoom\ntap PlayAction\nuntil FullRewardListView\ntap Claim\nrun 30");
    Close();
    EXPECT_TRUE(fs::is_symlink(profile / "backend/players.sqlite"));
    EXPECT_FALSE(fs::exists(profile / "backend/players.sqlite-wal")) << "SQLite wrote beside the link";
    EXPECT_NE(SavedState()["MissionsUserDataService"], saved["MissionsUserDataService"]);
}

} // namespace
} // namespace Duskmere::Testing
