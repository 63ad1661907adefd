#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Platform {

enum class FingerPhase { Down, Moved, Up, Canceled };

/// A touch, or the mouse while its left button is down. Positions are screen pixels from the bottom left.
struct FingerEvent {
    static constexpr std::int64_t MouseFinger = -1;

    FingerPhase Phase = FingerPhase::Down;
    Vector2 Position{};
    std::int64_t Finger = MouseFinger;
};

struct WheelEvent {
    Vector2 Position{};
    /// In notches; y is positive when the wheel is rolled away, to scroll towards the top.
    Vector2 Delta{};
};

enum class Key { Backspace, Delete, Enter, Escape, Tab, Left, Right, Up, Down, Home, End, Paste };

/// A key was pressed, or repeats.
struct KeyEvent {
    Key Pressed = Key::Enter;
};

/// Characters were typed, as UTF-8.
struct TypedTextEvent {
    std::string Text;
};

/// The window was minimised or brought back.
struct PauseEvent {
    bool IsPaused = true;
};

struct QuitEvent {};

using DisplayEvent = std::variant<FingerEvent, WheelEvent, KeyEvent, TypedTextEvent, PauseEvent, QuitEvent>;

} // namespace Platform
