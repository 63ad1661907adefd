/*
 * Damages one file of a played profile at a time and checks that the game names that file and
 * leaves it as it found it. PlayOnce makes the profile, CopyOfThePlayedProfile gives each case its
 * own copy and points the game at it, and the damage is done before the game starts. Further tests
 * cover damage the player can play on with: a blocked settings file and events that cannot be
 * delivered.
 */
#include "RoughTest.h"
#include "backend/Database.h"
#include "platform/device/Files.h"
#include "platform/json/JsonConvert.h"

namespace Duskmere::Testing {
namespace {

namespace fs = std::filesystem;
using namespace Platform;
using namespace testing;

/// One file of a player's profile, damaged as a disk, a crash or a curious player may damage it.
struct Damage {
    const char* Name;
    fs::path File;
    std::function<void(const fs::path&)> Apply;
    /// The title of what the game says.
    std::string Message;
};

// Inverts the byte at from and each step-th byte after it, so each one touched is sure to change
// while the size stays. With 0 and 7 these are bytes 0, 7, 14 and so on; if from lies past the
// end, nothing changes. The step must be above 0, or the loop would not end.
void FlipBytes(const fs::path& file, std::size_t from, std::size_t step) {
    std::string bytes = ReadFile(file);
    for (std::size_t at = from; at < bytes.size(); at += step) {
        bytes[at] = static_cast<char>(~bytes[at]);
    }
    WriteFileAtomically(file, bytes);
}

// An SQLite file begins with a header of 100 bytes, which is wiped here while the pages behind it
// stay. The file must hold at least that many bytes, since fill_n does not check.
void ZeroHeader(const fs::path& file) {
    std::string bytes = ReadFile(file);
    std::fill_n(bytes.begin(), 100, '\0');
    WriteFileAtomically(file, bytes);
}

// The file has to go first, because create_directory does not replace one.
void PutFolderInItsPlace(const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
}

// On a folder this stops files from being created or removed inside it, while those already there
// keep their own permissions.
void TakeAwayWriting(const fs::path& file) {
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

class ProfileDamage : public RoughTest {
protected:
    ProfileDamage() {
        SkipTerms();
        for (const char* expected :
             {"cannot start", "could not be opened", "cannot be opened", "cannot be read", "cannot be used",
              "is damaged", "is empty", "is not a file", "is read-only", "did not recognise", "is missing"}) {
            Errors.Allow(expected);
        }
    }

    /// A player who has been to the hub.
    void PlayOnce() {
        Options.Host.Profile = Folder / "played";
        OpenHub();
        Close();
    }

    /// A copy of the played profile, to be damaged alone.
    fs::path CopyOfThePlayedProfile(const char* name) {
        // The name becomes the folder, so it must differ from case to case: copying onto files
        // that already exist is an error. PlayOnce must have run before.
        const fs::path profile = Folder / name;
        fs::copy(Folder / "played", profile, fs::copy_options::recursive);
        Options.Host.Profile = profile;
        return profile;
    }
};

TEST_F(ProfileDamage, TheGameSaysWhatIsDamagedAndLeavesItAsItWas) {
    const fs::path database = "backend/players.sqlite";
    const std::string savedGame = "Saved game damaged";
    const std::string readOnly = "Saved game read-only";
    const std::string keyDamaged = "Sign-in key damaged";
    const std::string keyMissing = "Sign-in key missing";
    const std::vector<Damage> damages = {
        {"database truncated", database, [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); },
         savedGame},
        {"database emptied", database, [](const fs::path& file) { fs::resize_file(file, 0); }, savedGame},
        {"database deleted", database, [](const fs::path& file) { fs::remove(file); }, "Saved game missing"},
        {"database header zeroed", database, ZeroHeader, savedGame},
        {"database bytes flipped", database, [](const fs::path& file) { FlipBytes(file, 4096 + 200, 501); }, savedGame},
        {"database folder", database, PutFolderInItsPlace, savedGame},
        {"saved state cut short", database,
         [](const fs::path& file) {
             // The database itself stays sound here and only the JSON inside it breaks off. The
             // case after this one stores valid JSON that is an array. The temporary Database is
             // gone at the end of the statement, before the game opens the file.
             Backend::Database(file, "").Run("UPDATE players SET state = substr(state, 1, length(state) / 2)");
         },
         savedGame},
        {"saved state not an object", database,
         [](const fs::path& file) { Backend::Database(file, "").Run("UPDATE players SET state = '[1,2]'"); },
         savedGame},
        {"database read-only", database, TakeAwayWriting, readOnly},
        {"backend folder read-only", "backend", TakeAwayWriting, readOnly},
        {"secret deleted", "credentials.json", [](const fs::path& file) { fs::remove(file); }, keyMissing},
        {"secret changed", "credentials.json", [](const fs::path& file) { FlipBytes(file, 40, 1000); }, keyDamaged},
        {"secret folder", "credentials.json", PutFolderInItsPlace, keyDamaged},
        {"secret's key deleted", "credentials.key", [](const fs::path& file) { fs::remove(file); }, keyMissing},
        {"secret's key changed", "credentials.key", [](const fs::path& file) { FlipBytes(file, 0, 7); }, keyDamaged},
        {"settings folder", "settings.json", PutFolderInItsPlace, "Settings damaged"},
    };
    PlayOnce();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        const fs::path file = CopyOfThePlayedProfile(damage.Name) / damage.File;
        damage.Apply(file);
        // Noted after the damage, so a deleted file must still be missing at the end, and a
        // damaged one must keep its damaged bytes.
        const bool wasThere = fs::exists(file);
        const std::string before = fs::is_regular_file(file) ? ReadFile(file) : "";

        Play("wait " + damage.Message);
        // The path may break after each slash.
        const std::string texts = ReplaceAll(Play("state")["texts"].dump(), "\u200B", "");
        // The player must learn which file is meant, and must not be sent looking for a network
        // fault.
        EXPECT_THAT(texts, AllOf(HasSubstr(file.string()), Not(HasSubstr("No connection"))));
        Play("tap OK\nrun 1");
        Close();

        EXPECT_EQ(fs::exists(file), wasThere);
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(ReadFile(file), before);
        }
        // Gives back the permissions that a read-only case took away; otherwise the contents of a
        // read-only folder could not be deleted later.
        if (wasThere) {
            fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
        }
    }
}

TEST_F(ProfileDamage, ASettingsFolderInTheWayLetsThePlayerPlayOn) {
    PlayOnce();
    PutFolderInItsPlace(CopyOfThePlayedProfile("settings") / "settings.json");
    Play("wait Settings damaged\ntap OK\nwait MainHubView\nabsent SplashCanvas");
    // Only the settings are blocked, so signing in must work as usual.
    EXPECT_FALSE(Shows("Sign-in key"));
}

TEST_F(ProfileDamage, EventsThatTheBackendCannotTakeAreDroppedAndThoseBehindThemArrive) {
    PlayOnce();
    const fs::path backlog = CopyOfThePlayedProfile("backlog") / "pending_events.txt";
    // The filler alone is 5 << 20, or 5,242,880 bytes. Together with the empty object before it,
    // it stands ahead of a good event that must not be held up.
    const std::string oversized =
        R"({"event_data":{"filler":")" + std::string(5 << 20, 'x') + R"("},"common_data":{}})";
    const std::string behind = R"({"event_data":{},"common_data":{"event_name":"behind"}})";
    WriteFileAtomically(backlog, "{}\n" + oversized + "\n" + behind + "\n");
    OpenHub();
    Play("run 3");
    Close();
    std::vector<std::string> names;
    for (const Json& event : ReceivedEvents()) {
        // Falls back to an empty name, since an event may arrive without common_data.
        names.push_back(MemberOr<std::string>(MemberOf(event, "common_data"), "event_name", ""));
    }
    EXPECT_THAT(names, IsSupersetOf({"behind", "login_success"}));
    // Once delivered, the event must also have left the backlog, or the next start would send it
    // again.
    EXPECT_THAT(ReadFile(backlog), Not(HasSubstr("behind")));
}

} // namespace
} // namespace Duskmere::Testing
