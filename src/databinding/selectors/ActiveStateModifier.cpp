/*
 * Collects on and off states for a set of targets and switches them together. Targets are added
 * first and numbered, Init creates one state per number, Set changes the stored state alone, and
 * Apply carries the states over to the nodes or components. A target set off and then on again
 * before Apply is thus not switched in between.
 */
#include "databinding/selectors/ActiveStateModifier.h"

#include "databinding/bindings/BindingLog.h"
#include "databinding/contexts/ContextLookup.h"

namespace Brindle::DataBinding {

namespace {

void Switch(Node& node, bool isOn) {
    BindingUtility::SetSceneNodeActive(node, isOn);
}

void Switch(Component& component, bool isOn) {
    if (component.IsEnabled() != isOn) {
        component.SetEnabled(isOn);
    }
}

} // namespace

template <class Target>
void ActiveStateModifierOf<Target>::Add(const Handle<Target>& target) {
    AddRange({&target, 1});
}

template <class Target>
void ActiveStateModifierOf<Target>::AddRange(std::span<const Handle<Target>> targets) {
    // Init sizes the states by the number of targets, so a later target would have no state.
    if (_states) {
        throw InvalidOperationError("ActiveStateModifier is initialized");
    }
    for (const auto& target : targets) {
        // A repeated target keeps its first number: adding A, B, A gives A 0 and B 1, and Init
        // then makes 2 states.
        if (!_dictionary.Contains(target)) {
            _dictionary.Add(target, static_cast<int>(_dictionary.size()));
        }
    }
}

template <class Target>
void ActiveStateModifierOf<Target>::Init() {
    _states.emplace(static_cast<int>(_dictionary.size()));
}

template <class Target>
bool ActiveStateModifierOf<Target>::Get(const Handle<Target>& target) const {
    const int* index = IndexOf(target);
    // An unknown target reads as off, after a warning from IndexOf.
    return index && _states.value().Get(*index);
}

template <class Target>
void ActiveStateModifierOf<Target>::Set(const Handle<Target>& target, bool value) {
    if (const int* index = IndexOf(target)) {
        _states.value().Set(*index, value);
    }
}

template <class Target>
void ActiveStateModifierOf<Target>::SetRange(std::span<const Handle<Target>> targets, bool value) {
    for (const auto& target : targets) {
        Set(target, value);
    }
}

template <class Target>
void ActiveStateModifierOf<Target>::Apply() const {
    for (const auto& [target, index] : _dictionary) {
        // A target may have gone since it was added; its state is then ignored.
        if (target) {
            Switch(*target, _states.value().Get(index));
        }
    }
}

template <class Target>
const int* ActiveStateModifierOf<Target>::IndexOf(const Handle<Target>& target) const {
    const int* index = _dictionary.Find(target);
    if (!index) {
        LogFault("Invalid go", target.Get(), LogLevel::Warning);
    }
    return index;
}

// The template bodies are in this source file, so a further target type needs its own
// instantiation here.
template class ActiveStateModifierOf<Node>;
template class ActiveStateModifierOf<Component>;

} // namespace Brindle::DataBinding
