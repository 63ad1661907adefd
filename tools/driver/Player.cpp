/*
 * Turns commands that name something on the screen into finger and keyboard events, and runs the
 * session's frames until the game has answered. Names are looked up through the screen reader,
 * waits for a condition go through RunUntil, and taps and holds go through Press at a point that
 * Reach has found to be still. Time is counted in frames, so the limits do not depend on how fast
 * the machine is. A wait that runs out ends in a CommandError that says what was wrong.
 */
#include "driver/Player.h"

#include "driver/Session.h"
#include "platform/input/InputSystem.h"
#include "platform/render/display/WindowlessDisplay.h"
#include "platform/scene/Node.h"

namespace Duskmere::Driving {

using namespace Platform;

namespace {

// 30 * 60 makes 1800 frames.
constexpr int PatienceFrames = 30 * Session::FramesPerSecond;
// 15 * 60 * 60 makes 54000 frames, a bound for dialogue that keeps changing but never arrives.
constexpr int LongestDialogueFrames = 15 * 60 * Session::FramesPerSecond;
constexpr int TapFrames = 2;
constexpr int HoldFrames = Session::FramesPerSecond;
constexpr int SwipeFrames = 10;
constexpr int ReadingFrames = 4;
constexpr int LongestRandomPauseFrames = 40;
/// How much of the swiped thing's width or height the finger crosses.
constexpr float SwipeShare = 0.7F;

Vector2 ReadDirection(std::string_view name) {
    const std::pair<std::string_view, Vector2> directions[] = {
        {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
    for (const auto& [known, direction] : directions) {
        if (EqualsIgnoringCase(name, known)) {
            return direction;
        }
    }
    throw CommandError(Format("'{0}' is no direction: use left, right, up or down", name));
}

// Climbs from the control itself to the root, and accepts a node that either bears the dialog's
// name or has a component of that name.
bool IsPartOf(const Node& control, std::string_view dialog) {
    for (const Node* node = &control; node; node = node->Parent()) {
        if (node->Name() == dialog || node->GetComponent(dialog)) {
            return true;
        }
    }
    return false;
}

} // namespace

void Player::WaitFor(std::string_view what) {
    if (!RunUntil([&] { return Shows(what); })) {
        throw CommandError(Format("'{0}' did not show", what));
    }
}

void Player::WaitUntilGone(std::string_view what) {
    if (!RunUntil([&] { return !Shows(what); })) {
        throw CommandError(Format("'{0}' did not go", what));
    }
}

void Player::Tap(std::string_view what) {
    Press(Reach(what).Center, TapFrames);
}

void Player::Hold(std::string_view what) {
    Press(Reach(what).Center, HoldFrames);
}

void Player::Swipe(std::string_view direction, std::string_view what) {
    const Vector2 heading = ReadDirection(direction);
    const Rect area = Settle(what);
    // The zero in the heading cancels the other axis. Swiping left over an area of 200 by 100
    // gives a stroke of (-140, 0): the finger starts 70 to the right of the center and lifts 70 to
    // the left of it.
    const Vector2 stroke = heading * area.Size() * SwipeShare;
    const Vector2 start = area.Center() - stroke / 2.0F;
    _session.Display().Post(FingerEvent{FingerPhase::Down, start});
    for (int frame = 1; frame <= SwipeFrames; ++frame) {
        _session.RunFrames();
        _session.Display().Post(
            FingerEvent{FingerPhase::Moved, start + stroke * (static_cast<float>(frame) / SwipeFrames)});
    }
    _session.Display().Post(FingerEvent{FingerPhase::Up, start + stroke});
    _session.RunFrames();
}

void Player::Type(std::string text) {
    if (!_session.Get<InputSystem>().IsTyping()) {
        throw CommandError("No field has the focus");
    }
    _session.Display().Post(TypedTextEvent{std::move(text)});
    _session.RunFrames();
}

void Player::ReadOnUntil(std::string_view what) {
    std::vector<std::string> lastTexts;
    int framesUnchanged = 0;
    // Looks for the goal before each press, so nothing is pressed once it shows. Two limits apply:
    // how long the texts have stayed the same, and how long the whole reading has taken.
    for (int frames = 0; !Shows(what); frames += ReadingFrames, framesUnchanged += ReadingFrames) {
        // Any change in the visible texts counts as progress and starts the patience anew, so a
        // long dialogue may go on well past 1800 frames.
        if (auto texts = Reader().Texts(); texts != lastTexts) {
            lastTexts = std::move(texts);
            framesUnchanged = 0;
        }
        if (framesUnchanged >= PatienceFrames || frames >= LongestDialogueFrames) {
            throw CommandError(Format("The dialogue did not lead to '{0}'", what));
        }
        if (const auto wayOn = FindWayOnInDialogue()) {
            // Press runs one more frame after the finger lifts, so 3 + 1 frames match the 4 that
            // the loop adds on either branch.
            Press(wayOn->Center, ReadingFrames - 1);
        } else {
            _session.RunFrames(ReadingFrames);
        }
    }
}

void Player::PressAtRandom(int count) {
    for (int press = 0; press < count; ++press) {
        std::vector<TouchTarget> targets;
        // The condition fills the list as it checks it, so the choice below is made among the
        // targets of the current frame and never from an empty list.
        if (!RunUntil([&] { return !(targets = EnabledTargets()).empty(); })) {
            throw CommandError(Format("Nothing can be pressed any more, after {0} presses", press));
        }
        Press(targets[_random.NextInt(0, static_cast<int>(targets.size()))].Center, TapFrames);
        _session.RunFrames(_random.NextInt(0, LongestRandomPauseFrames));
    }
}

const ScreenReader& Player::Reader() const {
    return _session.Get<ScreenReader>();
}

bool Player::Shows(std::string_view what) const {
    return Reader().Locate(what).has_value();
}

bool Player::RunUntil(const std::function<bool()>& condition) {
    // The condition is checked before the first frame, so one that already holds costs no game
    // time. One that never holds is checked 1801 times, with 1800 frames in between.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == PatienceFrames) {
            return false;
        }
        _session.RunFrames();
    }
    return true;
}

/// A target that is still sliding into place would be gone from under the finger, so it has to stand for a frame.
TouchTarget Player::Reach(std::string_view what) {
    std::optional<TouchTarget> target;
    const bool isReached = RunUntil([&] {
        // The exchange keeps the sighting of the frame before. The first check therefore fails,
        // and a target that vanishes for a frame needs two new sightings in a row.
        const auto before = std::exchange(target, Reader().FindTarget(what));
        return before && target && target->IsEnabled && IsStill(before->Center, target->Center);
    });
    if (isReached) {
        return *target;
    }
    // After a timeout, the target still holds the last sighting, which tells the causes apart:
    // found but disabled, found but moving, or not found as a target although it may show.
    if (target) {
        throw CommandError(Format(target->IsEnabled ? "'{0}' does not stand still" : "'{0}' is disabled", what));
    }
    throw CommandError(Format(Shows(what) ? "'{0}' is covered, or is no control" : "'{0}' did not show", what));
}

/// A swipe across what is still sliding into place would start from the wrong point, as a tap would.
Rect Player::Settle(std::string_view what) {
    std::optional<Rect> area;
    const bool isStill = RunUntil([&] {
        const auto before = std::exchange(area, Reader().Locate(what));
        return before && area && IsStill(before->Center(), area->Center());
    });
    if (isStill) {
        return *area;
    }
    throw CommandError(Format(area ? "'{0}' does not stand still" : "'{0}' did not show", what));
}

bool Player::IsStill(Vector2 before, Vector2 now) {
    // The limit is on the straight distance between two frames: a move of (2, 2) is about 2.8 and
    // passes, while (3, 4) is 5 and does not.
    constexpr float MostPixelsPerFrame = 3;
    return distance(before, now) <= MostPixelsPerFrame;
}

std::vector<TouchTarget> Player::EnabledTargets() const {
    std::vector<TouchTarget> targets = Reader().Targets();
    std::erase_if(targets, [](const TouchTarget& target) { return !target.IsEnabled; });
    return targets;
}

std::optional<TouchTarget> Player::FindWayOnInDialogue() const {
    const std::vector<TouchTarget> targets = EnabledTargets();
    // The dialogs are the outer loop, so a target in the menu wins over one in the speech even if
    // the reader lists the latter first. Within a dialog, the reader's order decides.
    for (const std::string_view dialog : {"MenuDialog", "SayDialog"}) {
        for (const TouchTarget& target : targets) {
            if (IsPartOf(*target.Control, dialog)) {
                return target;
            }
        }
    }
    return std::nullopt;
}

// The finger stays down for the given frames, and the last frame lets the game take in the release
// before the caller looks at the screen again.
void Player::Press(Vector2 point, int frames) {
    _session.Display().Post(FingerEvent{FingerPhase::Down, point});
    _session.RunFrames(frames);
    _session.Display().Post(FingerEvent{FingerPhase::Up, point});
    _session.RunFrames();
}

} // namespace Duskmere::Driving
