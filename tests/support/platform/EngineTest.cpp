/*
 * Runs a whole engine by hand for a test: frames run when the test asks for them, and each first
 * moves a manual clock by about a sixtieth of a second. The stage is made on first use, which also
 * builds the services and a scene, and later calls return the same node. Logged messages are
 * gathered under a lock and sorted out by level when taken.
 */
#include "support/platform/EngineTest.h"

#include "platform/scene/Instantiator.h"

#include <cmath>

namespace Platform::Testing {
namespace {

using namespace std::chrono_literals;

constexpr float FrameSeconds = 1.0F / 60;

} // namespace

LogCapture::LogCapture()
    : _subscription(Log::Subscribe([this](LogLevel level, std::string_view message) {
          // Messages may come from worker threads while the test is taking others, so both sides
          // hold the lock.
          const std::scoped_lock lock(_mutex);
          _messages.emplace_back(level, message);
      })) {}

LogCapture::~LogCapture() {
    // `Logs` is declared before the engine and so outlives it: errors logged while the engine
    // shuts down also fail the test.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "Errors were logged";
}

std::vector<std::string> LogCapture::Take(LogLevel level) {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> taken;
    for (const auto& [messageLevel, message] : _messages) {
        if (messageLevel == level) {
            taken.push_back(message);
        }
    }
    // Messages of other levels stay for a later call.
    std::erase_if(_messages, [level](const auto& message) { return message.first == level; });
    return taken;
}

namespace {

std::vector<std::filesystem::path> AssetFolders(const std::vector<std::filesystem::path>& more) {
    std::vector<std::filesystem::path> folders = {"assets", "tests/assets"};
    folders.insert(folders.end(), more.begin(), more.end());
    return folders;
}

} // namespace

// The fixed seed repeats the same random draws on every run.
EngineTest::EngineTest(const std::vector<std::filesystem::path>& moreAssetFolders)
    : _engine(Clock, std::make_shared<SeededRandom>(1), AssetFolders(moreAssetFolders)) {}

EngineTest::~EngineTest() = default;

Node& EngineTest::Stage() {
    if (!_stage) {
        Services().Build();
        _stage = &Scenes().CreateScene("Test").GetContainer().Resolve<Instantiator>()->CreateNode("Stage");
    }
    return *_stage;
}

Node& EngineTest::Instantiate(std::string_view xml) {
    // The cast throws `std::bad_cast` when the text describes an asset other than a template.
    return Stage().InstantiateChild(dynamic_cast<Template&>(*Assets().Parse(xml, "test.xml")));
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Rounded up, so that sixty frames never move the clock by less than a second.
        Clock->Advance(std::chrono::ceil<Duration>(std::chrono::duration<double>(1.0 / 60)));
        Loop().RunFrame(FrameSeconds);
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds to the nearest frame, so 0.3 s gives 18 frames even if the division lands just below
    // 18.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void EngineTest::RunUntil(const std::function<bool()>& condition, std::chrono::microseconds pause) {
    // Real time, because the manual clock moves only with the frames run below.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw InvalidOperationError("What the test waited for did not happen");
        }
        RunFrames();
        std::this_thread::sleep_for(pause);
    }
}

} // namespace Platform::Testing
