#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "meta/tutorial/overlay/UIElementsTutorialRegistry.h"
#include "platform/container/Injected.h"

namespace Tolvane::Weyrholt::Client {

/// Lets tutorials point at its node. It is registered while it is active and named, and anew whenever it moves.
class TutorialElement : public Component {
public:
    /// Somebody else will name it.
    bool DelayRegister = false;

    static void Describe(TypeBuilder<TutorialElement>& type);

    const std::optional<std::string>& ElementName() const { return _elementName; }
    void SetElementName(std::string name);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Register();
    void Unregister();

    std::string _overrideElementName;
    Handle<RectTransform> _transform;
    bool _registered = false;
    Vector3 _lastPosition{0};
    std::optional<std::string> _elementName;
    Injected<IUIElementsTutorialRegistry> _elementsRegistry;
};

/// An element on a button, whose taps tutorials can wait for.
class TutorialButton final : public TutorialElement {
public:
    static void Describe(TypeBuilder<TutorialButton>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    Subscription _clicks;
    Injected<IEventBus> _eventBus;
};

} // namespace Tolvane::Weyrholt::Client
