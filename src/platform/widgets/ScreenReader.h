#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

class InputSystem;
class Node;

/// Something that a finger can press now.
struct TouchTarget {
    Handle<Node> Control;
    std::string Name;
    /// What it shows, without tags; `Text` joins them with spaces.
    std::vector<std::string> Texts;
    std::string Text;
    bool IsEnabled = true;
    /// A pixel at which a finger reaches it: the centre of the part that shows, unless that is covered.
    Vector2 Center{};
};

/// Says what a player sees and can press, for tests and the driver. Lists run from back to front.
class ScreenReader final : public Object {
public:
    explicit ScreenReader(Handle<InputSystem> input);

    /// Without tags. Texts that are faded out, scrolled away or off the screen are left out.
    std::vector<std::string> Texts() const;
    /// Controls that are covered, scrolled away or faded out are left out.
    std::vector<TouchTarget> Targets() const;

    /// The first target with that name or text; else one below a node of that name; else one whose text holds it.
    /// Of equals, an enabled one comes first. "PLACE > X" asks for the X that lies closest to a node named PLACE or to
    /// a text that holds it, as the Play of one card among several.
    std::optional<TouchTarget> FindTarget(std::string_view nameOrText) const;
    /// The pixels of the frontmost node that shows and has that name, or a text that holds it.
    std::optional<Rect> Locate(std::string_view nameOrText) const;

private:
    Handle<InputSystem> _input;
};

} // namespace Platform
