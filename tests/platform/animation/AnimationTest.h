/*
 * Gives animation tests an engine that knows the animation types and a component whose fields
 * tracks can key and whose methods events can call.
 */
#pragma once

#include "platform/animation/AnimationTypes.h"
#include "platform/core/Color.h"
#include "support/platform/EngineTest.h"

namespace Platform::Testing {

/// Something for clips to key and to call.
class Puppet final : public Component {
public:
    static void Describe(TypeBuilder<Puppet>& type) {
        type.Base<Component>();
        type.Fields<&Puppet::Alpha, &Puppet::Tint, &Puppet::Frame>();
        type.Methods<&Puppet::Say, &Puppet::Hide, &Puppet::Vanish>();
    }

    void Say(std::string word) { Said.push_back(std::move(word)); }
    void Hide() { GetNode().SetActive(false); }
    void Vanish() { GetNode().DestroyImmediate(); }

    float Alpha = 1;
    Color Tint = Color::White();
    std::string Frame = "plain";
    // Left out of Describe, so tracks cannot key it; it grows through Say, in the order of the
    // calls.
    std::vector<std::string> Said;
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        RegisterAnimationTypes(Types(), Assets());
        Types().Add<Puppet>();
    }
};

} // namespace Platform::Testing
