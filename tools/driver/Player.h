#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "platform/widgets/ScreenReader.h"

namespace Duskmere::Driving {

class Session;

/// The game did not do what a command needed.
class CommandError : public Platform::Error {
public:
    using Error::Error;
};

/// Plays as a person would: by what shows on the screen, with a finger and a keyboard. `what` is a screen id, a node's
/// name or a visible text. Whatever waits gives up, with a `CommandError`, after 30 seconds of game time.
class Player {
public:
    Player(Session& session, std::uint32_t seed) : _session(session), _random(seed) {}

    void WaitFor(std::string_view what);
    void WaitUntilGone(std::string_view what);
    void Tap(std::string_view what);
    void Hold(std::string_view what);
    /// "left", "right", "up" or "down": the way that the finger moves. Waits, as a tap does, until `what` is still.
    void Swipe(std::string_view direction, std::string_view what);
    void Type(std::string text);

    /// Taps through dialogue, taking the first choice.
    void ReadOnUntil(std::string_view what);
    void PressAtRandom(int count);

private:
    const Platform::ScreenReader& Reader() const;
    bool Shows(std::string_view what) const;
    bool RunUntil(const std::function<bool()>& condition);
    Platform::TouchTarget Reach(std::string_view what);
    Platform::Rect Settle(std::string_view what);
    static bool IsStill(Platform::Vector2 before, Platform::Vector2 now);
    std::vector<Platform::TouchTarget> EnabledTargets() const;
    std::optional<Platform::TouchTarget> FindWayOnInDialogue() const;
    void Press(Platform::Vector2 point, int frames);

    Session& _session;
    Platform::SeededRandom _random;
};

} // namespace Duskmere::Driving
