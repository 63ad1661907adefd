/*
 * Starts the built programs through the shell and checks their exit codes, standard output and
 * log. Run feeds text to standard input and captures both output streams in files within a
 * temporary folder, from which it fills Output and Log. The tests cover wrong command lines, a
 * missing display, scripts, logged errors and the asset check. The relative paths they use need a
 * working directory that holds tests/assets and content.
 */
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/device/Files.h"
#include "support/platform/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace Duskmere::Testing {
namespace {

using namespace Platform;
using testing::HasSubstr;

/// The programs as a user runs them.
class ProgramTest : public testing::Test {
protected:
    static constexpr char Yard[] = "--assets tests/assets --scene DriverYard";

    /// Gives the exit code.
    int Run(const std::string& commandLine, std::string_view input = "") {
        // Linux gives the path of the running test program here; the programs under test are
        // expected beside it.
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        WriteFileAtomically(Folder / "in", input);
        // The display variables are removed so that a run behaves alike on a desktop and on a
        // server. Paths are quoted, but the command line is not, so the shell splits it into
        // arguments. Each Run within a test shares one profile, while the input, output and log
        // are replaced.
        const int status = std::system(Format("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR '{0}'/{1} "
                                              "--profile '{2}/profile' <'{2}/in' >'{2}/out' 2>'{2}/log'",
                                              programs.string(), commandLine, Folder.Path().string())
                                           .c_str());
        Output = ReadFile(Folder / "out");
        Log = ReadFile(Folder / "log");
        return WEXITSTATUS(status);
    }

    // Gives the full path, which can go straight into a command line. Missing parent folders are
    // created, and an existing file is replaced.
    std::string Write(const std::filesystem::path& name, std::string_view text) {
        create_directories((Folder / name).parent_path());
        WriteFileAtomically(Folder / name, text);
        return (Folder / name).string();
    }

    // Holds everything that a test writes, including the profile of the programs.
    Platform::Testing::TemporaryFolder Folder;
    std::string Output;
    std::string Log;
};

TEST_F(ProgramTest, AWrongCommandLinePrintsTheUsageAndExitsWithTwo) {
    // The cases fail in different ways: an unknown flag, a size without a height, a backend of no
    // known kind, a seed that is no number and a script that does not exist.
    for (const char* wrong : {"duskmere --fly", "duskmere --size 540", "duskmere --backend nowhere",
                              "duskmere-driver --seed many", "duskmere-driver missing.journey"}) {
        EXPECT_EQ(Run(wrong), 2) << wrong;
        EXPECT_THAT(Log, HasSubstr("Usage:")) << wrong;
    }
    // The version goes to standard output, while the usage after an error goes to standard error.
    EXPECT_EQ(Run("duskmere --version"), 0);
    EXPECT_THAT(Output, testing::StartsWith("Duskmere "));
}

TEST_F(ProgramTest, WithoutADisplayTheGameSaysSo) {
    EXPECT_EQ(Run("duskmere"), 1);
    EXPECT_THAT(Log, HasSubstr("display"));
}

TEST_F(ProgramTest, AFailedCommandEndsAScriptButNotStandardInput) {
    const std::string commands = "# A comment\n\nwait Lamp\ndance\nrun 1\n";
    EXPECT_EQ(Run(Format("duskmere-driver {0}", Yard), commands), 1);
    // Three replies for five lines, as the comment and the blank line get none. The run goes on
    // after "dance" fails, yet the exit code is still 1.
    EXPECT_THAT(Split(Trim(Output), '\n'),
                ElementsAre(R"({"ok":true})", HasSubstr(R"("ok":false,"error")"), R"({"ok":true})"));

    EXPECT_EQ(Run("duskmere-driver " + Write("script", Format("#! {0}\n{1}", Yard, commands))), 1);
    EXPECT_EQ(Split(Trim(Output), '\n').size(), 2);
    EXPECT_THAT(Log, HasSubstr("script:5: 'dance' failed"));
}

TEST_F(ProgramTest, ALoggedErrorFailsTheRunUnlessItIsAllowed) {
    // Nothing here creates the "shots" folder, so the driver has to.
    const std::string shot = (Folder / "shots/yard.png").string();
    // The tap itself succeeds; it is the error logged by the bell that makes the exit code 1.
    EXPECT_EQ(Run(Format("duskmere-driver {0}", Yard), "tap Bell\n"), 1);
    EXPECT_EQ(Run(Format("duskmere-driver --size 108x192 {0}", Yard), "allow-error Ring\ntap Bell\nshot " + shot), 0)
        << Log;
    EXPECT_THAT(ReadFile(shot), testing::StartsWith("\x89PNG"));
}

TEST_F(ProgramTest, CheckingAssetsPrintsEachFaultWithItsFileAndLine) {
    Write("assets/Typo.xml", "<Node>\n  <Animatr/>\n</Node>");
    // Copied first, so that the next line replaces the table in the copy and leaves the real
    // content untouched.
    copy(std::filesystem::path("content"), Folder / "content", std::filesystem::copy_options::recursive);
    Write("content/config/Enemies.json", "[\n\n  {\"_EnemyID\": \"Nobody\"}\n]");
    EXPECT_EQ(Run(Format("duskmere-driver --check-assets --assets '{0}/assets' --content '{0}/content'",
                         Folder.Path().string())),
              1);
    EXPECT_THAT(Output, HasSubstr("Typo.xml:2: "));
    // The row begins on the file's third line, hence the 3, while "row 1" counts rows from one.
    // This single row has two faults: no model for Nobody and no name.
    EXPECT_THAT(Output, HasSubstr("Enemies.json:3: There is no Template 'Characters/Nobody/Models/Nobody_character'"));
    EXPECT_THAT(Output, HasSubstr("Enemies.json:3: row 1, column \"_EnemyName\": The column is required"));
    // Replacing the whole table also removed the enemies that were in it, so a battle that names
    // one is at fault too.
    EXPECT_THAT(Output, HasSubstr("Battles.json:2: row 1, column \"_Enemies\", value \"Tickmoth\": There is no enemy"));
}

TEST_F(ProgramTest, CheckingAssetsNamesAFileThatIsNoJsonOnce) {
    copy(std::filesystem::path("content"), Folder / "content", std::filesystem::copy_options::recursive);
    Write("content/config/Skills.json", "[\n  {\"_SkillID\": \"Nibble\",\n]");
    EXPECT_EQ(Run(Format("duskmere-driver --check-assets --content '{0}/content'", Folder.Path().string())), 1);
    const std::vector<std::string> lines = Split(Output, '\n');
    EXPECT_EQ(std::ranges::count_if(
                  lines, [](const std::string& line) { return line.find("Skills.json") != std::string::npos; }),
              1)
        << Output;
    EXPECT_THAT(Output, HasSubstr("Skills.json:1: The text is not valid JSON (line 3"));
}

} // namespace
} // namespace Duskmere::Testing
