#include "meta/console/EngineLogsService.h"
#include "meta/console/GameConsoleViewModel.h"
#include "support/foundation/EventRecorder.h"
#include "support/foundation/FoundationTest.h"

#include <iostream>

namespace Duskmere::Testing {

namespace {

using testing::Contains;
using testing::ElementsAre;

/// A console that does keep and run its commands.
class WorkingConsole final : public Object, public IGameConsoleService, public ICrashReporter {
public:
    void AddCheatCommand(const std::string& name, CheatCommand callback, const std::string& description,
                         const std::string& usage) override {
        // The last value is true when the usage differs from the name, which marks a command that
        // takes arguments: "Add_coins" with the usage "Add_coins 5" gives true, while a usage
        // equal to the name gives false.
        Commands.Add(name, {name, std::move(callback), description, usage, name != usage});
    }
    void RemoveCheatCommand(const std::string& name) override { Commands.Remove(name); }
    // The whole line is the key and the delegate gets an empty argument, so a line with arguments
    // finds no command here.
    void ExecuteCheatCommand(const std::string& line) override { Commands.At(line).Delegate(""); }
    std::vector<CheatCommandData> CheatCommandsData() const override { return Commands.Values(); }

    void AddBreadcrumb(const std::string& text) override { Breadcrumbs.push_back(text); }
    void LogException(std::exception_ptr) override {}
    void SetCustomKey(const std::string&, const std::string&) override {}

    OrderedMap<std::string, CheatCommandData> Commands;
    std::vector<std::string> Breadcrumbs;
};

class ConsoleTest : public FoundationTest {
protected:
    ConsoleTest() {
        // One object serves both interfaces, so breadcrumbs and commands end up in the same place.
        Services().BindInstance(Console).As<IGameConsoleService, ICrashReporter>();
        Services().Bind<EngineLogsService>().As<ILogsService>();
        Services().Build();
    }

    std::shared_ptr<WorkingConsole> Console = std::make_shared<WorkingConsole>();
};

TEST_F(ConsoleTest, TraceOutputReachesTheLogButTheInAppLogStaysEmpty) {
    std::clog << "lantern " << 7 << std::endl;
    EXPECT_THAT(Logs.Take(LogLevel::Info), Contains("lantern 7"));
    EXPECT_TRUE(Services().Resolve<ILogsService>()->Logs().empty());
}

TEST_F(ConsoleTest, TheFiveCommandsDoWhatTheySay) {
    EventRecorder<LogsChanged> changes(*Bus);
    const auto settings = Services().Resolve<ISettingsStore>();
    settings->Set("Volume", 3);

    // Run apart from the other four, because its exception comes out through ExecuteCheatCommand
    // and would end the loop.
    EXPECT_THROW(Console->ExecuteCheatCommand("throw_exception"), Error);
    for (const char* name : {"clean_logs", "copy_logs", "force_crash", "clean_local_data"}) {
        Console->ExecuteCheatCommand(name);
    }

    EXPECT_EQ(changes.Events.size(), 1);
    EXPECT_EQ(Device->Clipboard, "");
    EXPECT_TRUE(Device->HasCrashed);
    EXPECT_FALSE(settings->Find("Volume"));
    EXPECT_THAT(Console->Breadcrumbs, ElementsAre("Throwing a Test Exception!", "Forcing a Test Crash!"));
}

TEST_F(ConsoleTest, AButtonRunsItsCommandOrBeginsItsLine) {
    auto& screen = Stage().CreateChild("Console").AddComponent<GameConsoleViewModel>();
    Console->AddCheatCommand("Add_coins", nullptr, "", "Add_coins 5");
    Bus->DispatchSync(GameConsoleCheatCommandsUpdated{});
    const auto& buttons = *screen.CheatCommandItems;
    // Five built-in commands and Add_coins. It was added last but is expected first, which fits an
    // order by name.
    ASSERT_EQ(buttons.Count(), 6);

    // A command with arguments is not run, only typed out with a trailing space for what follows.
    // Its null callback is therefore never called.
    buttons[0]->OnButtonClicked->Execute();
    EXPECT_EQ(screen.InputCommand.Get(), "Add_coins ");

    ASSERT_EQ(buttons[3]->CommandName.Get(), "copy_logs");
    buttons[3]->OnButtonClicked->Execute();
    EXPECT_TRUE(Device->Clipboard);
    EXPECT_EQ(screen.InputCommand.Get(), "");
}

TEST_F(ConsoleTest, ALogLineShowsItsTimeAndLevel) {
    using namespace std::chrono_literals;
    LogData entry = EngineLogsService::FromEngineLog("Out of oil", "at Lantern", LogLevel::Warning);
    // The day is dropped and the fraction is cut, not rounded: 24 h + 13:04:05.6 shows as
    // 13:04:05.
    entry.When = UtcTime(24h + 13h + 4min + 5s + 600ms);
    const auto line = LogItem::FromLogData(entry);
    EXPECT_EQ(line->Message.Get(), "[13:04:05] Out of oil\nat Lantern");
    EXPECT_EQ(line->HexTextColor.Get(), "#ffc900");
}

} // namespace

} // namespace Duskmere::Testing
