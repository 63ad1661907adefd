/*
 * Keeps a scene node registered under a name for as long as it is enabled, so that tutorials can
 * look it up. OnStart chooses the name, OnUpdate registers the element and does so anew when it
 * has moved, and OnDisable takes it out. TutorialButton adds an event for each click, which
 * carries the element's name.
 */
#include "meta/tutorial/overlay/TutorialElement.h"

#include "meta/tutorial/TutorialEvents.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/controls/Button.h"

namespace Tolvane::Weyrholt::Client {

namespace {

// Compared with a squared length, so it stands for a move of 0.00001 units between two updates.
constexpr float LeastSquaredMove = 1e-10F;

} // namespace

void TutorialElement::Describe(TypeBuilder<TutorialElement>& type) {
    type.Base<Component>();
    type.Fields<&TutorialElement::_overrideElementName>();
    type.Inject<&TutorialElement::_elementsRegistry>();
}

void TutorialElement::SetElementName(std::string name) {
    const bool wasRegistered = _registered;
    // Must come before the name changes, because Unregister passes the current name to the
    // registry. An element that was not registered is left for OnUpdate.
    Unregister();
    _elementName = std::move(name);
    if (wasRegistered) {
        Register();
    }
}

void TutorialElement::OnCreate() {
    _transform = &RectTransform::Of(GetNode());
}

void TutorialElement::OnStart() {
    // With DelayRegister no name is set here, and OnUpdate does nothing until SetElementName is
    // called.
    if (!DelayRegister) {
        SetElementName(_overrideElementName.empty() ? GetNode().Name() : _overrideElementName);
    }
}

void TutorialElement::OnUpdate() {
    if (!_elementName) {
        return;
    }
    const Vector3 position = GetNode().Position();
    const Vector3 move = position - std::exchange(_lastPosition, position);
    if (glm::dot(move, move) >= LeastSquaredMove) {
        // Clears the flag, so the test below registers the element again within the same update.
        Unregister();
    }
    if (!_registered) {
        Register();
    }
}

void TutorialElement::OnDisable() {
    // The name is kept, so the next OnUpdate after enabling registers the element again.
    Unregister();
}

void TutorialElement::Register() {
    _registered = true;
    _elementsRegistry->RegisterUIElement(*_elementName, _transform);
}

void TutorialElement::Unregister() {
    // The flag is set only once a name exists, so the name can be dereferenced here. Repeated
    // calls reach the registry once.
    if (std::exchange(_registered, false)) {
        _elementsRegistry->UnregisterUIElement(*_elementName);
    }
}

void TutorialButton::Describe(TypeBuilder<TutorialButton>& type) {
    type.Base<TutorialElement>();
    type.Inject<&TutorialButton::_eventBus>();
}

// Subscribed before any binder starts, so the tap is reported even if the button's own command then hides it.
void TutorialButton::OnEnable() {
    _clicks = GetNode().GetComponent<Button>()->Clicked.Subscribe(this, [this] { OnClick(); });
}

void TutorialButton::OnDisable() {
    TutorialElement::OnDisable();
    _clicks.Reset();
}

void TutorialButton::OnClick() {
    TutorialButtonClick click;
    // A button that has no name yet still reports its click, with an empty EventName.
    click.EventName = ElementName().value_or("");
    _eventBus->Dispatch(std::move(click)).Forget();
}

} // namespace Tolvane::Weyrholt::Client
