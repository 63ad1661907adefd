/*
 * Carries out a script's commands against a running game, one line at a time. Execute splits a
 * line into a name and an argument, and whether there is an argument decides between PerformBare
 * and Perform. These act through the session and the player, and a failure comes back as an answer
 * instead of ending the script.
 */
#include "driver/Driver.h"

#include "driver/LoggedErrors.h"
#include "driver/Reports.h"
#include "platform/core/Faults.h"
#include "platform/render/Renderer.h"
#include "platform/render/display/WindowlessDisplay.h"
#include "platform/render/drawing/Bitmap.h"

namespace Duskmere::Driving {

using namespace Platform;

namespace {

using Text = std::string_view;

// Without a blank the whole line is the first word and the rest is empty. For example, "swipe left
// Pages" gives "swipe" and "left Pages". Both parts are views into the caller's text and must not
// outlive it.
std::pair<Text, Text> SplitFirstWord(Text line) {
    line = Trim(line);
    const auto blank = std::min(line.find_first_of(" \t"), line.size());
    return {line.substr(0, blank), Trim(line.substr(blank))};
}

template <class Number>
Number ReadAmount(Text text, Number least = 0) {
    // The limit fits a 32-bit int, and leaves room for callers to multiply the amount by 1000 or
    // by the frame rate.
    constexpr Number Most = 1'000'000'000;
    const auto amount = TryParse<Number>(text);
    if (!amount || *amount < least || *amount > Most) {
        throw CommandError(Format("'{0}' is no amount that can be used", text));
    }
    return *amount;
}

// Unlike other amounts this may be negative, to set the clock back: "-1.5" becomes -1500
// milliseconds.
std::chrono::milliseconds ReadClockSkip(Text seconds) {
    constexpr double FurthestBack = -1e9;
    return std::chrono::milliseconds(std::llround(ReadAmount(seconds, FurthestBack) * 1000));
}

} // namespace

// The player is built on the session, which therefore has to be declared before it. Frames are run
// after the start so that the first command meets a game already under way.
Driver::Driver(const SessionOptions& options, LoggedErrors& errors)
    : _errors(errors), _session(options), _player(_session, options.Seed) {
    _session.GetGame().Start();
    _session.RunFrames();
}

bool Driver::IsCommand(std::string_view line) {
    return !Trim(line).empty() && !Trim(line).starts_with('#');
}

Json Driver::Execute(std::string_view line) {
    Json answer{{"ok", true}};
    try {
        const auto [name, argument] = SplitFirstWord(line);
        argument.empty() ? PerformBare(name, answer) : Perform(name, argument);
    } catch (const std::exception& failure) {
        // Replaces the whole answer, so nothing that a report had already added remains beside the
        // error.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    return answer;
}

void Driver::PerformBare(std::string_view name, Json& answer) {
    // The functions capture the answer and the driver by reference, so the table is built anew for
    // each call and must not be kept.
    const std::map<Text, std::function<void()>> commands{
        {"state", [&] { answer.update(ReportState(_session)); }},
        {"stats", [&] { answer.update(ReportStats(_session)); }},
        {"operations", [&] { answer["operations"] = Faults::Counts(); }},
        {"background", [&] { Send(PauseEvent{.IsPaused = true}); }},
        {"foreground", [&] { Send(PauseEvent{.IsPaused = false}); }},
        {"quit", [&] { Send(QuitEvent{}); }},
    };
    // Also reached by a known command that came without its argument, which is why the message
    // names both causes.
    if (!commands.contains(name)) {
        throw CommandError(Format("'{0}' is no command, or lacks its argument", name));
    }
    commands.at(name)();
}

void Driver::Perform(std::string_view name, std::string_view argument) {
    const std::map<Text, std::function<void()>> commands{
        {"wait", [&] { _player.WaitFor(argument); }},
        {"absent", [&] { _player.WaitUntilGone(argument); }},
        {"tap", [&] { _player.Tap(argument); }},
        {"hold", [&] { _player.Hold(argument); }},
        {"swipe", [&] { Swipe(argument); }},
        {"type", [&] { _player.Type(std::string(argument)); }},
        {"until", [&] { _player.ReadOnUntil(argument); }},
        {"monkey", [&] { _player.PressAtRandom(ReadAmount<int>(argument)); }},
        {"run", [&] { _session.RunFrames(std::llround(ReadAmount<double>(argument) * Session::FramesPerSecond)); }},
        {"skip-clock", [&] { _session.Clock().SkipUtc(ReadClockSkip(argument)); }},
        {"shot", [&] { TakeShot(argument); }},
        {"allow-error", [&] { _errors.Allow(std::string(argument)); }},
    };
    if (!commands.contains(name)) {
        throw CommandError(Format("'{0}' is no command, or takes no argument", name));
    }
    commands.at(name)();
}

void Driver::Swipe(std::string_view directionAndWhat) {
    // A line "swipe left Pages" arrives here as "left Pages" and is split once more. The direction
    // itself is handed on as it is.
    const auto [direction, what] = SplitFirstWord(directionAndWhat);
    if (what.empty()) {
        throw CommandError("swipe needs a direction and what to swipe across");
    }
    _player.Swipe(direction, what);
}

void Driver::Send(DisplayEvent event) {
    _session.Display().Post(std::move(event));
    // Lets the game take the event before the command is answered, so the next command sees its
    // effect.
    _session.RunFrames();
}

void Driver::TakeShot(const std::filesystem::path& file) {
    // A bare name such as "shot.png" has an empty parent path, so the path is made absolute first
    // to have a folder to create.
    create_directories(absolute(file).parent_path());
    _session.Get<Renderer>().Screenshot().SavePng(file);
}

} // namespace Duskmere::Driving
