/*
 * Adds widgets and finger input to the rendering fixture. Tests show nodes under a canvas, look
 * them up by name and send events, each followed by a frame so that its effect can be checked at
 * once.
 */
#include "support/platform/WidgetTest.h"

#include "platform/widgets/Widgets.h"

namespace Platform::Testing {

WidgetTest::WidgetTest(glm::ivec2 screenSize) : RenderingTest(screenSize) {
    // Registered before any test parses markup that names these types.
    RegisterWidgetTypes(Types());
    InstallWidgets(Services());
}

Node& WidgetTest::Show(std::string_view nodes) {
    Node& canvas = Instantiate(Format(R"(<Node name="Canvas"><Canvas/>{0}</Node>)", nodes));
    RunFrames();
    return canvas;
}

Node& WidgetTest::Find(std::string_view name) {
    const Handle<Node> node = Stage().FindDescendant(name);
    if (!node) {
        throw KeyNotFoundError(Format("There is no node '{0}'", name));
    }
    return *node;
}

Rect WidgetTest::BoundsOf(std::string_view name) {
    const Rect bounds = RectTransform::Of(Find(name)).ScreenBounds();
    // Rounds the corners, not the size: edges at 10.4 and 20.6 become 10 and 21, a width of 11.
    return Rect::Between(glm::round(bounds.Min()), glm::round(bounds.Max()));
}

void WidgetTest::Send(DisplayEvent event) {
    Input().Post(std::move(event));
    RunFrames();
}

void WidgetTest::Tap(Vector2 point) {
    Send(FingerEvent{FingerPhase::Down, point});
    Send(FingerEvent{FingerPhase::Up, point});
}

void WidgetTest::Drag(Vector2 from, Vector2 to) {
    constexpr int Steps = 10;
    Send(FingerEvent{FingerPhase::Down, from});
    for (int step = 1; step <= Steps; ++step) {
        // Counting from 1 makes the last move land on `to`: from 0 to 100 the finger visits 10, 20
        // and so on up to 100.
        Send(FingerEvent{FingerPhase::Moved, glm::mix(from, to, static_cast<float>(step) / Steps)});
    }
}

} // namespace Platform::Testing
