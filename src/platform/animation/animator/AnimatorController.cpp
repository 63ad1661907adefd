/*
 * Turns the authored elements of a controller into the lists that playback searches: states,
 * transitions and layers. Each `OnEnable` sorts the elements by type, and that of a layer also
 * checks every state name that is referred to, so a bad reference fails at loading and not during
 * play. Conditions are reduced to three flags and an operand when parsed, which leaves a single
 * comparison for each test.
 */
#include "platform/animation/animator/AnimatorController.h"

#include "platform/animation/animator/Animator.h"
#include "platform/core/Text.h"
#include "platform/reflection/TypeBuilder.h"

namespace Platform {

namespace {

// Keeps the order of the elements, on which the choice of a layer's first state depends. Elements
// of another type are skipped.
template <class Kind, class Element>
std::vector<std::shared_ptr<Kind>> OfKind(const std::vector<std::shared_ptr<Element>>& elements) {
    std::vector<std::shared_ptr<Kind>> found;
    for (const auto& element : elements) {
        if (auto match = std::dynamic_pointer_cast<Kind>(element)) {
            found.push_back(std::move(match));
        }
    }
    return found;
}

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

} // namespace

AnimatorCondition AnimatorCondition::Parse(std::string_view text) {
    const std::vector<std::string> words = Split(Trim(text), ' ');
    if (words.size() == 1) {
        // "!IsOpen" allows only equality with the default operand 0, so it holds while the
        // parameter is zero or was never set. "IsOpen" keeps the default flags and holds for any
        // other number, negative ones included.
        return words[0].starts_with('!') ? AnimatorCondition{words[0].substr(1), false, true, false}
                                         : AnimatorCondition{words[0]};
    }
    if (words.size() != 3 || !IsOneOf(words[1], {"eq", "ne", "lt", "le", "gt", "ge"})) {
        throw FormatError(Format("'{0}' is no condition", text));
    }
    // "Stars ge 2" allows equal and greater but not less: 3 and 2 hold, 1 does not. The operand is
    // read as a float and then widened, just as `SetFloat` stores its value, so "Speed eq 0.1" can
    // match a parameter set to 0.1F.
    return {.Parameter = words[0],
            .AllowsLess = IsOneOf(words[1], {"ne", "lt", "le"}),
            .AllowsEqual = IsOneOf(words[1], {"eq", "le", "ge"}),
            .AllowsGreater = IsOneOf(words[1], {"ne", "gt", "ge"}),
            .Operand = Platform::Parse<float>(words[2])};
}

bool AnimatorCondition::Holds(const AnimatorInputs& inputs) const {
    const double value = inputs.ValueOf(Parameter);
    if (value == Operand) {
        return AllowsEqual;
    }
    return value < Operand ? AllowsLess : AllowsGreater;
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
    using Self = AnimatorTransition;
    type.Base<AnimationElement>();
    type.Named("Transition");
    type.Fields<&Self::To, &Self::When, &Self::Trigger>();
}

bool AnimatorTransition::IsOpen(const AnimatorInputs& inputs) const {
    // A missing condition and an empty trigger both count as met, so a transition that has neither
    // is always open.
    return (!When || When->Holds(inputs)) && (Trigger.empty() || std::ranges::count(inputs.Triggers, Trigger) > 0);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    using Self = AnimatorState;
    type.Base<AnimationClip>();
    type.Named("State");
    type.Fields<&Self::Name, &Self::Next, &Self::Fade, &Self::Speed>();
    type.Field<&Self::Triggers>("trigger");
}

void AnimatorState::OnEnable() {
    AnimationClip::OnEnable();
    Transitions = OfKind<AnimatorTransition>(Elements());
    // A state without triggers of its own answers to its name: "Open" is entered by the trigger
    // "Open". Once it lists any, its name no longer works as one unless it is listed too. A state
    // without a name gets none.
    if (Triggers.empty() && !Name.empty()) {
        Triggers.push_back(Name);
    }
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type) {
    using Self = AnimatorLayer;
    type.Base<Asset>();
    type.Named("Layer");
    type.Fields<&Self::_name, &Self::_additive>();
    type.Content<&Self::_elements>();
}

// When names repeat, the first state in element order is found.
const AnimatorState* AnimatorLayer::FindState(std::string_view name) const {
    const auto found = std::ranges::find_if(_states, [&](const auto& state) { return state->Name == name; });
    return found == _states.end() ? nullptr : found->get();
}

const AnimatorState* AnimatorLayer::FindTriggeredState(std::string_view trigger) const {
    const auto found = std::ranges::find_if(
        _states, [&](const auto& state) { return std::ranges::count(state->Triggers, trigger) > 0; });
    return found == _states.end() ? nullptr : found->get();
}

bool AnimatorLayer::KnowsTrigger(std::string_view trigger) const {
    return FindTriggeredState(trigger) || std::ranges::any_of(AllTransitions(), [&](const auto& transition) {
               return transition->Trigger == trigger;
           });
}

// These checks are what lets `AnimatorRun` take the first state and follow `Next` and `To` without
// testing for null. Relaxing one of them means adding a test there.
void AnimatorLayer::OnEnable() {
    _states = OfKind<AnimatorState>(_elements);
    _transitions = OfKind<AnimatorTransition>(_elements);
    if (_states.empty()) {
        throw AssetError(Origin(), "It needs at least one State");
    }
    // The three counts add up to the number of elements only if each is of a permitted kind. Two
    // states, a transition and something else give 3 against 4, and loading fails.
    if (_states.size() + _transitions.size() + OfKind<AnimatorLayer>(_elements).size() != _elements.size()) {
        throw AssetError(Origin(), "It can hold only State, Transition and Layer elements");
    }
    for (const auto& state : _states) {
        if (!state->Next.empty()) {
            RequireState(state->Next, *state);
        }
    }
    for (const auto& transition : AllTransitions()) {
        RequireState(transition->To, *transition);
    }
}

// Joins the layer's own transitions with those inside its states, so that both are checked and
// both make their triggers known.
std::vector<std::shared_ptr<AnimatorTransition>> AnimatorLayer::AllTransitions() const {
    auto transitions = _transitions;
    for (const auto& state : _states) {
        std::ranges::copy(state->Transitions, std::back_inserter(transitions));
    }
    return transitions;
}

void AnimatorLayer::RequireState(const std::string& name, const Authored& referrer) const {
    if (!FindState(name)) {
        throw AssetError(referrer.Origin(), Format("There is no state '{0}'", name));
    }
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Base<AnimatorLayer>();
    type.Fields<&AnimatorController::_fade, &AnimatorController::_speedParameter>();
}

// The single state meets the rule that a layer needs at least one. `Layers` stays empty until
// `OnEnable` has run, so the result cannot be played before its loading is finished.
std::shared_ptr<AnimatorController> AnimatorController::Still() {
    auto controller = std::make_shared<AnimatorController>();
    auto state = std::make_shared<AnimatorState>();
    state->FinishLoading("");
    controller->AddElement(std::move(state));
    controller->_isStill = true;
    return controller;
}

bool AnimatorController::HasTrigger(std::string_view trigger) const {
    return std::ranges::any_of(_layers, [&](const AnimatorLayer* layer) { return layer->KnowsTrigger(trigger); });
}

void AnimatorController::OnEnable() {
    AnimatorLayer::OnEnable();
    // Assigning, not appending, keeps the list right if this runs again. The pointers do not own:
    // the nested layers live as long as the elements of this controller, which is why a run holds
    // the controller itself.
    _layers = {this};
    for (const auto& layer : OfKind<AnimatorLayer>(Elements())) {
        _layers.push_back(layer.get());
    }
}

} // namespace Platform
