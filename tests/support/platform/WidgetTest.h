#pragma once

#include "platform/input/InputSystem.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScreenReader.h"
#include "support/platform/RenderingTest.h"

namespace Platform::Testing {

/// A running platform with widgets and input, on a screen of one pixel for each unit unless another size is given.
class WidgetTest : public RenderingTest {
protected:
    explicit WidgetTest(glm::ivec2 screenSize = {1080, 1920});

    /// Puts nodes on a new canvas, and runs a frame.
    Node& Show(std::string_view nodes);

    /// The first node of that name on the stage. Throws when there is none.
    Node& Find(std::string_view name);

    template <class T>
    T& On(std::string_view name) {
        return *Find(name).GetComponent<T>();
    }

    /// In whole pixels.
    Rect BoundsOf(std::string_view name);

    InputSystem& Input() const { return *Services().Resolve<InputSystem>(); }
    ScreenReader& Reader() const { return *Services().Resolve<ScreenReader>(); }

    /// Each event takes a frame.
    void Send(DisplayEvent event);
    void Tap(Vector2 point);
    /// At the node's centre, whatever lies there.
    void Tap(std::string_view name) { Tap(BoundsOf(name).Center()); }
    /// Presses and moves over ten frames; `Send` lifts the finger.
    void Drag(Vector2 from, Vector2 to);
};

} // namespace Platform::Testing
