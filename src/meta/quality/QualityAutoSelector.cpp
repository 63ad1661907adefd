/*
 * Sets a starting quality from the hardware and then corrects it in a background loop.
 * AutoSelectQuality repeats one cycle: MeasureFrameRate samples the frame rate,
 * VerifyChangeOfQuality compares the average with the target and moves by at most one level, and a
 * pause follows. The level itself is kept in the Screen; the selector remembers only the direction
 * of its last step, which makes it hesitate before it reverses.
 */
#include "meta/quality/QualityAutoSelector.h"

#include "platform/core/Log.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/tasks/MainLoop.h"
#include "platform/tasks/Waits.h"
#include "ui/scenes/SceneLoader.h"

#include <numeric>

namespace Duskmere {

namespace {

using std::chrono::milliseconds;

constexpr float AverageTarget = 40;
constexpr float PositiveDeviationPercent = 1.3F;
constexpr float NegativeDeviationPercent = 0.7F;
constexpr milliseconds CheckInterval{200};
constexpr milliseconds CheckingPeriod{3000};
constexpr milliseconds WaitPeriod{5000};
constexpr milliseconds DelayUntilNextCheck{10000};
// 3000 ms / 200 ms gives 15 samples. TrimmedAverage drops two of them and divides by the number
// left, so this must stay above 2.
constexpr std::size_t SampleCount = CheckingPeriod / CheckInterval;

/// `least` has the least value of each level from 1 to 4.
int LevelOf(int value, std::array<int, 4> least, std::string_view tooLittle) {
    // Counts the thresholds that are not above the value, so `least` must be in ascending order.
    // With {2, 4, 8, 8}, 6 processors give 2 and 8 give 4; the repeated 8 means that 3 cannot come
    // out.
    const auto level = std::ranges::upper_bound(least, value) - least.begin();
    if (level == 0) {
        Log::Info(Format(tooLittle, value));
    }
    return static_cast<int>(level);
}

int FramesPerSecond() {
    constexpr float ShortestFrame = 1e-4F;
    // The lower bound on the frame time prevents a division by zero and caps the result near
    // 10000.
    return static_cast<int>(1 / std::max(MainLoop::Current().UnscaledDeltaTime(), ShortestFrame));
}

/// Leaves out the highest sample and the lowest.
float TrimmedAverage(std::vector<int> samples) {
    std::ranges::sort(samples);
    const int sum = std::reduce(samples.begin() + 1, samples.end() - 1);
    return static_cast<float>(sum) / static_cast<float>(samples.size() - 2);
}

} // namespace

void Describe(TypeBuilder<QualityAutoSelector::QualityLevel>& type) {
    using enum QualityAutoSelector::QualityLevel;
    type.Values<VeryLow, Low, Medium, High, VeryHigh>();
}

QualityAutoSelector::QualityAutoSelector(Handle<SceneLoader> sceneLoader, Handle<IDevice> device,
                                         Handle<IDisplay> display, Handle<Screen> screen)
    : _sceneLoader(std::move(sceneLoader)), _screen(std::move(screen)) {
    SetQuality(GetQualityLevel(display->Graphics(), device->Facts().ProcessorCount));
    StartBackgroundCheck();
}

QualityAutoSelector::QualityLevel QualityAutoSelector::GetQualityLevel(const GraphicsFacts& graphics,
                                                                       int processorCount) {
    const int shaders = LevelOf(graphics.ShaderLevel, {20, 30, 40, 46}, "Found shader level {0}");
    const int processors = LevelOf(processorCount, {2, 4, 8, 8}, "Found amount of PUs {0}");
    const int memory = LevelOf(graphics.MemoryMegabytes, {512, 1024, 2048, 4096}, "Found amount of RAM {0}");
    // Each part is 0 to 4, so the mean, rounded down, is a valid QualityLevel. Shader level 45, 6
    // processors and 3000 MB give 3, 2 and 3; 8 / 3 is 2, which is Medium.
    return static_cast<QualityLevel>((shaders + processors + memory) / 3);
}

void QualityAutoSelector::SetQuality(QualityLevel level) {
    _screen->SetQualityLevel(static_cast<int>(level));
    Log::Info(Format("Quality set to {0}", NameOf(level)));
}

void QualityAutoSelector::IncreaseQuality() {
    if (CurrentQualityLevel() != QualityLevel::VeryHigh) {
        SetQuality(static_cast<QualityLevel>(_screen->QualityLevel() + 1));
        // Recorded only when the level has moved; at the limit the earlier direction stays.
        _latestChangeType = QualityChangeType::Increase;
    }
}

void QualityAutoSelector::DecreaseQuality() {
    if (CurrentQualityLevel() != QualityLevel::VeryLow) {
        SetQuality(static_cast<QualityLevel>(_screen->QualityLevel() - 1));
        _latestChangeType = QualityChangeType::Decrease;
    }
}

Task<> QualityAutoSelector::AutoSelectQuality() {
    while (true) {
        co_await VerifyChangeOfQuality(co_await MeasureFrameRate());
        co_await Delay(WaitPeriod);
    }
}

Task<float> QualityAutoSelector::MeasureFrameRate() {
    std::vector<int> samples;
    while (samples.size() < SampleCount) {
        // A scene change seen here discards the samples taken so far, and collecting starts again
        // from zero when it is over.
        while (_sceneLoader->IsChangingScenes()) {
            samples.clear();
            co_await NextFrame();
        }
        co_await Delay(CheckInterval);
        samples.push_back(FramesPerSecond());
    }
    co_return TrimmedAverage(std::move(samples));
}

Task<> QualityAutoSelector::VerifyChangeOfQuality(float average) {
    const float ratio = average / AverageTarget;
    const auto direction = ratio > 1 ? QualityChangeType::Increase : QualityChangeType::Decrease;
    // An average on the other side of the target than the last step only clears the memory and
    // waits. After an increase, 36 frames per second give a ratio of 0.9, so this branch waits 10
    // s and the loop adds its 5 s before the next measurement.
    if (_latestChangeType != QualityChangeType::None && _latestChangeType != direction) {
        _latestChangeType = QualityChangeType::None;
        co_await Delay(DelayUntilNextCheck);
    } else if (ratio > PositiveDeviationPercent) {
        // Reached above about 52 frames per second (40 * 1.3). Between about 28 and 52 the level
        // stays as it is.
        IncreaseQuality();
    } else if (ratio < NegativeDeviationPercent) {
        DecreaseQuality();
    }
}

} // namespace Duskmere
