/*
 * Runs the local backend against a temporary folder and talks to it over HTTPS as the game would,
 * to check logins, tokens, saves and refusals. Most tests use a backend inside the test process,
 * which the fixture starts on content it has just written; the last ones start the separate
 * program, to kill it or to read what it prints. A login yields a token, a sync spends that token
 * on a save and returns a new one, and StateOf logs in again to see what was really kept. Tests
 * that change the files or start another backend must keep the address in step with the one that
 * is serving.
 */
#include "backend/Database.h"
#include "backend/LocalBackend.h"
#include "backend/PlayerStore.h"
#include "platform/core/Text.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "platform/net/CurlTransport.h"
#include "support/platform/InjectedFault.h"
#include "support/platform/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>

namespace Duskmere::Backend {
namespace {

using namespace Platform;
using testing::HasSubstr;
using testing::Not;

/// The program `duskmere-backend`, which is killed without warning when this goes.
class BackendProcess {
public:
    explicit BackendProcess(const BackendOptions& options) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("duskmere-backend");
        // The shell prints its own process id and then becomes the program through exec, which
        // keeps that id. The first line read is therefore the id to kill, not that of a shell
        // around it. Port 0 lets the system choose a free port, so the address has to be read from
        // the output.
        const auto command = fmt::format("echo $$; exec '{}' --data '{}' --content '{}' --port 0", program.string(),
                                         options.DataFolder.string(), options.ContentFolder.string());
        _output = popen(command.c_str(), "r");
        _id = Parse<int>(ReadLine(""));
        Address = ReadLine("address: ");
        CertificateFile = ReadLine("certificate: ");
    }
    ~BackendProcess() {
        // The kill comes first because pclose waits for the process to end, and the server would
        // not end by itself.
        kill(_id, SIGKILL);
        pclose(_output);
    }

    std::string Address;
    std::string CertificateFile;

private:
    std::string ReadLine(std::string_view label) {
        std::array<char, 4096> line{};
        // Reads one line and expects it to begin with the label, so the calls in the constructor
        // must follow the order in which the program prints. With the label \"address: \" only the
        // text after it is returned, without the line break.
        EXPECT_THAT(std::fgets(line.data(), line.size(), _output), testing::StartsWith(std::string(label)));
        return std::string(Trim(line.data() + label.size()));
    }

    FILE* _output;
    pid_t _id;
};

class LocalBackendTest : public testing::Test {
protected:
    LocalBackendTest() {
        // The content must be on disk before the backend is constructed. The file name holds a
        // space and the number is written 5.0, so that the login test can see both come back
        // unchanged.
        WriteFileAtomically(folder / "content/config/New York.json", R"([{"_Id": 5.0}])");
        WriteFileAtomically(folder / "content/new-player.json", R"({"Fresh": [true]})");
        backend.emplace(options);
        address = backend->Address();
        certificate = backend->CertificateFile();
    }

    HttpResponse Post(const std::string& path, HttpHeaders headers, std::string body) {
        headers.emplace_back("Content-Type", "application/json; charset=UTF-8");
        // The transport is given the backend's own certificate, and each call makes a new
        // transport, so no request depends on a connection left by an earlier one.
        return CurlTransport(certificate).Post({"https://" + address + path, headers, std::move(body)}, {});
    }

    Json LogIn(const std::string& secret) { return ParseJson(Post("/login", {{"tl_player_pwd", secret}}, "{}").Body); }

    HttpResponse Sync(const Json& token, const std::string& body = R"({"player":{"B":1,"A":2.0}})") {
        return Post("/sync", {{"Authorization", "Bearer " + TextOf(token)}}, body);
    }

    int SendEvent(const Json& token, const std::string& body = R"({"event_data":{},"common_data":{}})") {
        return Post("/game-event/send", {{"Authorization", "Bearer " + TextOf(token)}}, body).StatusCode;
    }

    std::string StateOf(const std::string& secret) { return WriteJson(LogIn(secret)["player"]["data"]); }

    Testing::TemporaryFolder folder;
    BackendOptions options{.DataFolder = folder / "data", .ContentFolder = folder / "content"};
    // Optional so that a test can stop the backend with reset, or replace it with emplace, while
    // the data folder stays in place.
    std::optional<LocalBackend> backend;
    std::string address;
    std::filesystem::path certificate;
};

TEST_F(LocalBackendTest, ServesTheContentAndKeepsPlayersApart) {
    Json reply = LogIn("first");
    EXPECT_EQ(WriteJson(reply["config"]), R"({"New York":[{"_Id":5.0}]})");
    EXPECT_EQ(reply["common"]["user_state_tick_interval"], 1);
    EXPECT_EQ(LogIn("first")["player"]["id"], reply["player"]["id"]);

    EXPECT_TRUE(Sync(reply["token"]).IsSuccess());
    // Key order and number form are part of the check: B stays before A, and 2.0 does not become
    // 2.
    EXPECT_EQ(StateOf("first"), R"({"B":1,"A":2.0})");
    EXPECT_EQ(StateOf("second"), R"({"Fresh":[true]})");
}

TEST_F(LocalBackendTest, WrongCredentialsGet401) {
    const std::string id = TextOf(LogIn("mine")["player"]["id"]);
    LogIn("theirs");
    const auto status = [&](const std::string& playerId, const std::string& secret) {
        return Post("/login", {{"tl_player_id", playerId}, {"tl_player_pwd", secret}}, "{}").StatusCode;
    };
    EXPECT_EQ(status(id, "mine"), 200);
    // The secret belongs to an existing player, but not to the one whose id is sent, so knowing
    // some valid secret is not enough.
    EXPECT_EQ(status(id, "theirs"), 401);
    EXPECT_EQ(status(id, "unknown"), 401);
    // A quoted condition as the player id must be treated as plain text and match nobody, even
    // with a secret that exists.
    EXPECT_EQ(status("' OR ''='", "mine"), 401);
    EXPECT_EQ(Post("/login", {}, "{}").StatusCode, 401);
    EXPECT_EQ(Sync("guess").StatusCode, 401);
    EXPECT_EQ(SendEvent(""), 401);
}

TEST_F(LocalBackendTest, RecentTokensStayValidAndOldOnesLapse) {
    const Json first = LogIn("secret")["token"];
    const Json second = ParseJson(Sync(first).Body)["token"];
    EXPECT_NE(second, first);
    EXPECT_EQ(SendEvent(first), 200);

    // As when reply after reply is lost: the token in use must not lapse.
    for (int save = 0; save <= PlayerStore::TokensKept; ++save) {
        // The loop runs TokensKept + 1 times, and each sync with the second token issues a new
        // one. That pushes the first token out, while the second has to stay valid through its
        // use, or the assertion would stop the test.
        ASSERT_TRUE(Sync(second).IsSuccess());
    }
    EXPECT_EQ(SendEvent(first), 401);
}

TEST_F(LocalBackendTest, BadBodiesAreRefusedAndChangeNothing) {
    const Json token = LogIn("secret")["token"];
    // Valid in syntax but nested 50,000 deep, so the parser has to refuse it by depth and answer
    // 400 like the other bad bodies.
    const std::string deep = R"({"player":{"A":)" + std::string(50000, '[') + std::string(50000, ']') + "}}";
    for (const std::string& body : {std::string("{\"player\":{"), {"[]"}, {"{}"}, {R"({"player":null})"}, deep}) {
        EXPECT_EQ(Sync(token, body).StatusCode, 400) << body.substr(0, 20);
    }
    // The value alone is MaxBodySize long, so with the JSON around it the body is over the limit
    // and gets 413 instead of 400.
    EXPECT_EQ(Sync(token, R"({"player":{"A":")" + std::string(LocalBackend::MaxBodySize, 'x') + "\"}}").StatusCode,
              413);
    EXPECT_EQ(SendEvent(token, "torn"), 400);
    EXPECT_EQ(StateOf("secret"), R"({"Fresh":[true]})");
}

TEST_F(LocalBackendTest, KeepsNeitherSecretsNorTokens) {
    const std::string token = TextOf(LogIn("open-sesame")["token"]);
    // Stopping the backend first lets it finish with its files, so that the search covers what
    // stays on disk.
    backend.reset();
    for (const auto& file : std::filesystem::directory_iterator(options.DataFolder)) {
        EXPECT_THAT(ReadFile(file), Not(testing::AnyOf(HasSubstr("open-sesame"), HasSubstr(token)))) << file;
    }
}

TEST_F(LocalBackendTest, WillNotStartOnATakenPortOrBrokenContent) {
    BackendOptions samePort = options;
    // The address has the form host:port, so the second part is the port that the fixture's
    // backend still holds.
    samePort.Port = Parse<int>(Split(address, ':')[1]);
    EXPECT_THROW(LocalBackend{samePort}, IoError);

    WriteFileAtomically(folder / "content/config/Energy.json", "[\n{]");
    EXPECT_THAT([&] { LocalBackend{options}; },
                testing::ThrowsMessage<JsonError>(HasSubstr("Energy.json:1: The text is not valid JSON (line 2")));
}

TEST_F(LocalBackendTest, ASavedGameTakenAwayOrCutShortWhileServingIsDamageAndIsNotWritten) {
    const std::filesystem::path file = options.DataFolder / "players.sqlite";
    // Each damage is done to a file that is in use, and is paired with the words its report must
    // contain. Writing the same bytes back counts as well: the content is equal, but it is no
    // longer the file the backend opened.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"is gone", [&] { std::filesystem::remove(file); }},
        {"cut short", [&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1024); }},
        {"replaced", [&] { WriteFileAtomically(file, ReadFile(file)); }},
    };
    for (const auto& [reason, damage] : damages) {
        SCOPED_TRACE(reason);
        // Each round starts from an empty data folder, so no damage carries over to the next one.
        std::filesystem::remove_all(options.DataFolder);
        backend.emplace(options);
        address = backend->Address();
        const Json token = LogIn("secret")["token"];
        EXPECT_FALSE(backend->Damage());

        damage();
        // Empty when the file was removed. The comparison after the backend has stopped then also
        // shows that neither the refused requests nor the shutdown created the file anew.
        const std::optional<std::string> damaged = ReadFileIfPresent(file);
        const HttpResponse refused = Sync(token);
        EXPECT_EQ(refused.StatusCode, 500);
        EXPECT_EQ(refused.Body, R"({"message":"The saved game is damaged"})");
        EXPECT_EQ(Post("/login", {{"tl_player_pwd", "secret"}}, "{}").StatusCode, 500);
        const auto found = backend->Damage();
        ASSERT_TRUE(found);
        EXPECT_EQ(found->File(), file);
        EXPECT_THAT(found->what(), HasSubstr(reason));
        backend.reset();
        EXPECT_EQ(ReadFileIfPresent(file), damaged);
    }
}

TEST_F(LocalBackendTest, ASavedStateThatIsNoObjectIsDamage) {
    LogIn("secret");
    backend.reset();
    // The backend is stopped before the row is changed behind its back. The text is valid JSON but
    // an array, and the next start must refuse it instead of waiting for the player's login.
    Database(options.DataFolder / "players.sqlite", "").Run("UPDATE players SET state = '[1,2]'");
    EXPECT_THAT([&] { backend.emplace(options); },
                testing::ThrowsMessage<DamagedFileError>(HasSubstr("cannot be read")));
}

// Each read, write, sync and lock of a save fails in turn, with an I/O error, a full disk or a busy lock: each costs at
// most the save that met it, and its reply says whether it was saved, and why not.
TEST_F(LocalBackendTest, AFailedCallOfTheDatabaseKeepsTheStateThatWasSavedBefore) {
    const std::map<std::string, int> statusOf{{"io", 507}, {"full", 507}, {"busy", 503}};
    for (const auto& [kind, status] : statusOf) {
        // The rounds below number calls from 1, so 0 makes none of them fail and only turns the
        // counting on.
        const Subscription counted = Testing::InjectFault("database:0");
        backend.emplace(options);
        address = backend->Address();
        Json token = LogIn("secret")["token"];
        token = ParseJson(Sync(token).Body)["token"];
        // Read after a start, a login and a sync, this sets how many rounds follow. A round whose
        // call number the sync never reaches simply succeeds.
        const long long callsOfASave = Faults::Counts()["database"];
        int failed = 0;
        for (long long call = 1; call <= callsOfASave; ++call) {
            const std::string saved = StateOf("secret");
            const std::string state = fmt::format(R"({{"N":{}}})", call);
            const Subscription fault = Testing::InjectFault(fmt::format("database:{}:{}", call, kind));
            const HttpResponse reply = Sync(token, fmt::format(R"({{"player":{}}})", state));
            // The fault must be gone before StateOf, which logs in through the same database and
            // could otherwise meet it instead of the save.
            Faults::Stop();
            // A refused save brings no new token, so the next round goes on with the one that was
            // just used.
            token = reply.IsSuccess() ? ParseJson(reply.Body)["token"] : token;
            failed += reply.IsSuccess() ? 0 : 1;
            EXPECT_TRUE(reply.IsSuccess() || reply.StatusCode == status) << kind << " " << call << ": " << reply.Body;
            // For call 3 the new state is {\"N\":3}. If the reply is a success it must be exactly
            // that, and otherwise what was read before the fault was set.
            EXPECT_EQ(StateOf("secret"), reply.IsSuccess() ? state : saved) << kind << " " << call;
        }
        // Without at least one failure the loop would have tested only successful saves.
        EXPECT_GT(failed, 0) << kind;
    }
}

TEST_F(LocalBackendTest, AnAcknowledgedSaveSurvivesAKill) {
    // The fixture's backend is stopped first, as the program is about to serve the same data
    // folder.
    backend.reset();
    // The program holds its content to the game's rules.
    options.ContentFolder = "content";
    std::optional<BackendProcess> process(options);
    address = process->Address;
    // The program must present the same certificate file as the backend before it, so the
    // fixture's path still fits both.
    EXPECT_EQ(process->CertificateFile, certificate);
    const Json token = ParseJson(Sync(LogIn("secret")["token"]).Body)["token"];

    // Replacing the process destroys the old one, which kills it with SIGKILL, and only then
    // starts another on the same data. Both the state and the token were acknowledged before the
    // kill, so both must still hold.
    address = process.emplace(options).Address;
    EXPECT_EQ(StateOf("secret"), R"({"B":1,"A":2.0})");
    EXPECT_EQ(SendEvent(token), 200);
}

TEST_F(LocalBackendTest, TheProgramRefusesContentThatBreaksItsRulesAndPrintsEachFault) {
    // Works on a copy, so that the two broken tables do not touch the content other tests read.
    copy(std::filesystem::path("content"), folder / "shipped", std::filesystem::copy_options::recursive);
    WriteFileAtomically(folder / "shipped/config/Energy.json",
                        R"([{"_EnergyUnit": 1, "_RefillTime": 0, "_EnergyCap": 40}])");
    WriteFileAtomically(folder / "shipped/config/Stats.json", "[\n\n  {\"_StatID\": \"Luck\"}]");
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("duskmere-backend");
    // Error output is merged into the pipe, so the faults are found whichever stream they are
    // printed to.
    const auto command = fmt::format("'{}' --data '{}' --content '{}' --port 0 2>&1", program.string(),
                                     (folder / "other").string(), (folder / "shipped").string());
    FILE* output = popen(command.c_str(), "r");
    std::string printed;
    for (std::array<char, 4096> line{}; std::fgets(line.data(), line.size(), output);) {
        printed += line.data();
    }
    // Reading to the end comes first, then pclose gives the wait status, from which the exit code
    // is taken.
    EXPECT_EQ(WEXITSTATUS(pclose(output)), 1);
    EXPECT_THAT(printed, HasSubstr("config/Energy.json:1: row 1, column \"_RefillTime\", value 0: The value must be"));
    EXPECT_THAT(printed, HasSubstr("config/Stats.json:3: row 1, column \"_StatID\", value \"Luck\""));
    EXPECT_THAT(printed, Not(HasSubstr("address:")));
}

} // namespace
} // namespace Duskmere::Backend
