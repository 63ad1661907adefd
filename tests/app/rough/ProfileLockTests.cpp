#include "RoughTest.h"
#include "app/host/EndingFailure.h"
#include "platform/device/ProfileLock.h"
#include "platform/render/display/WindowlessDisplay.h"
#include "support/app/ProfileSnapshot.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Duskmere::Testing {
namespace {

namespace fs = std::filesystem;
using namespace Platform;
using namespace testing;

/// The driver in a process of its own, on the test's profile, reading its commands from the test.
class OtherGame {
public:
    explicit OtherGame(const fs::path& profile) {
        int commands[2];
        int answers[2];
        EXPECT_EQ(pipe(commands), 0);
        EXPECT_EQ(pipe(answers), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, commands[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
        const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "duskmere-driver").string();
        const std::string profileOption = "--profile=" + profile.string();
        char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(profileOption.c_str()),
                                   nullptr};
        EXPECT_EQ(posix_spawn(&_process, program.c_str(), &actions, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(commands[0]);
        close(answers[1]);
        _commands = commands[1];
        _answers = fdopen(answers[0], "r");
    }

    ~OtherGame() {
        if (_process > 0) {
            Kill();
        }
        close(_commands);
        fclose(_answers);
    }

    /// The answer to one command, or empty once the game has ended.
    std::string Ask(const std::string& command) {
        const std::string line = command + "\n";
        EXPECT_EQ(write(_commands, line.data(), line.size()), static_cast<ssize_t>(line.size()));
        char answer[4096] = {};
        return fgets(answer, sizeof answer, _answers) ? answer : "";
    }

    /// As the window's button does; returns once the game has ended.
    void Quit() {
        Ask("quit");
        close(std::exchange(_commands, -1));
        waitpid(std::exchange(_process, 0), nullptr, 0);
    }

    /// As the system kills it: no warning, and nothing runs after.
    void Kill() {
        kill(_process, SIGKILL);
        int status = 0;
        waitpid(_process, &status, 0);
        _process = 0;
    }

private:
    pid_t _process = 0;
    int _commands = -1;
    FILE* _answers = nullptr;
};

class ProfileLocks : public RoughTest {
protected:
    ProfileLocks() {
        SkipTerms();
        Options.Host.Profile = Folder / "profile";
    }

    /// The words of the system's box, which the second game shows instead of opening.
    std::string OpenASecondGame() {
        WindowlessDisplay box;
        EXPECT_THROW(TellWhatEndsTheGame(box, [&] { OpenGame(); }), ProfileInUseError);
        return box.ShownFailures().empty() ? "" : box.ShownFailures().front();
    }
};

TEST_F(ProfileLocks, ASecondGameOnAProfileInUseSaysSoAndTouchesNothing) {
    OpenHub();
    Close();
    const Json saved = SavedState();
    OtherGame first(*Options.Host.Profile);
    ASSERT_THAT(first.Ask("wait MainHubView"), HasSubstr(R"("ok":true)"));
    const ProfileSnapshot before(*Options.Host.Profile);

    EXPECT_THAT(OpenASecondGame(),
                HasSubstr("Another game of Duskmere is playing on the profile " + Options.Host.Profile->string()));
    EXPECT_EQ(ProfileSnapshot(*Options.Host.Profile), before);

    // The first plays on, as if the second had never started.
    EXPECT_THAT(first.Ask("state"), HasSubstr("MainHubView"));
    first.Quit();
    EXPECT_EQ(SavedState()["GameUserDataService"], saved["GameUserDataService"]);
}

TEST_F(ProfileLocks, AKilledGameLeavesTheProfileFreeAndItsSavedState) {
    OpenHub();
    Close();
    const Json saved = SavedState();
    {
        OtherGame killed(*Options.Host.Profile);
        ASSERT_THAT(killed.Ask("wait MainHubView"), HasSubstr(R"("ok":true)"));
        killed.Kill();
    }
    OpenHub();
    Close();
    EXPECT_EQ(SavedState()["GameUserDataService"], saved["GameUserDataService"]);
}

} // namespace
} // namespace Duskmere::Testing
