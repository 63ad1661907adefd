#pragma once

#include "platform/animation/AnimationTypes.h"
#include "platform/animation/tweens/Tweener.h"
#include "support/databinding/BindingTest.h"
#include "support/databinding/SampleModels.h"
#include "ui/BinderTypes.h"
#include "ui/HelperTypes.h"

namespace Duskmere::Testing {

using namespace Brindle::DataBinding::Testing;
using testing::ElementsAre;
using testing::HasSubstr;

/// A running platform with the game's binders and helper components.
class GameWidgetTest : public BindingTest {
protected:
    GameWidgetTest() {
        RegisterAnimationTypes(Types(), Assets());
        RegisterSampleTypes(Types());
        RegisterBinderTypes(Types());
        RegisterHelperTypes(Types());
        Services().Bind<Tweener>();
    }

    /// Shows nodes below a sample view model.
    SampleViewModel& ShowBound(const std::string& nodes) {
        Show(R"(<Node name="Screen"><SampleViewModel/><DataContext/><DataContextRegister/>)" + nodes + "</Node>");
        return On<SampleViewModel>("Screen");
    }

    /// Presses the node's centre for that long.
    void Press(std::string_view name, float seconds) {
        const Vector2 centre = BoundsOf(name).Center();
        Send(FingerEvent{FingerPhase::Down, centre});
        RunSeconds(seconds);
        Send(FingerEvent{FingerPhase::Up, centre});
    }

    void Swipe(Vector2 from, Vector2 to) {
        Drag(from, to);
        Send(FingerEvent{FingerPhase::Up, to});
    }
};

} // namespace Duskmere::Testing
