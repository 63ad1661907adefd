#pragma once

#include "platform/Engine.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/container/Container.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/MainLoop.h"
#include "platform/tasks/Waits.h"

#include <gmock/gmock.h>

#include <chrono>

namespace Platform::Testing {

/// Collects what is logged. An error that the test has not taken fails it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The messages of that level since the last call.
    std::vector<std::string> Take(LogLevel level);
    std::vector<std::string> TakeErrors() { return Take(LogLevel::Error); }

private:
    std::mutex _mutex;
    std::vector<std::pair<LogLevel, std::string>> _messages;
    Subscription _subscription;
};

/// A running platform without a display, on a manual clock, over the game's assets and those of tests/assets. The
/// game's project-wide context is left out: bind what the test needs in `Services()`.
class EngineTest : public testing::Test {
protected:
    /// The later folders hide files of the same name in the earlier ones.
    explicit EngineTest(const std::vector<std::filesystem::path>& moreAssetFolders = {});
    ~EngineTest() override;

    Container& Services() const { return _engine.Services(); }
    MainLoop& Loop() const { return _engine.Loop(); }
    TypeRegistry& Types() const { return _engine.Types(); }
    AssetLibrary& Assets() const { return _engine.Assets(); }
    SceneManager& Scenes() const { return _engine.Scenes(); }

    /// A node in a scene of the test's own, to build under.
    Node& Stage();

    /// Instantiates a template, given as the text of its file, under the stage.
    Node& Instantiate(std::string_view xml);

    /// Frames of 1/60 s, which move the clock too.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// Runs frames, letting other threads work for `pause` after each, until the condition holds. Throws after a minute
    /// of real time. A pause of a screen's frame (16 ms) lets the workers keep up as they would on a phone.
    void RunUntil(const std::function<bool()>& condition,
                  std::chrono::microseconds pause = std::chrono::microseconds(100));

    template <class T>
    T Await(Task<T> task) {
        RunUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    LogCapture Logs;
    std::shared_ptr<ManualClock> Clock = std::make_shared<ManualClock>();
    Engine _engine;

private:
    Handle<Node> _stage;
};

} // namespace Platform::Testing
