/*
 * Turns a bound flag into the enabled state of two lists of components. CreateBindings gathers
 * both lists into one modifier, and each new flag then switches everything off, one list on, and
 * applies the result.
 */
#include "ui/binders/BoolComponentSelector.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void BoolComponentSelector::Choice::Describe(TypeBuilder<Choice>& type) {
    type.Field<&Choice::Target>();
    type.Field<&Choice::ClassName>("component");
}

void BoolComponentSelector::Describe(TypeBuilder<BoolComponentSelector>& type) {
    using Self = BoolComponentSelector;
    type.Base<PathBinder>();
    type.Fields<&Self::_inverse, &Self::_targets, &Self::_inverseTargets>();
    type.Properties<&Self::SetIsEnabled>();
}

void BoolComponentSelector::CreateBindings() {
    _modifier = {};
    // Both lists go in before the binding is made, so the modifier is ready when the first flag
    // arrives.
    _modifier.AddRange(ComponentsOf(_targets));
    _modifier.AddRange(ComponentsOf(_inverseTargets));
    _modifier.Init();
    Bind(_path, "IsEnabled");
}

void BoolComponentSelector::SetIsEnabled(bool isEnabled) {
    // Clearing first means that a component in both lists ends up enabled.
    _modifier.SetAll(false);
    // With _inverse false, a true flag picks _targets. With _inverse true, true != true is false,
    // so the same flag picks _inverseTargets.
    _modifier.SetRange(ComponentsOf(isEnabled != _inverse ? _targets : _inverseTargets), true);
    _modifier.Apply();
}

std::vector<Handle<Component>> BoolComponentSelector::ComponentsOf(const std::vector<Choice>& choices) const {
    std::vector<Handle<Component>> components;
    for (const Choice& choice : choices) {
        const Node& node = choice.Target ? *choice.Target : GetNode();
        components.push_back(node.GetComponent(choice.ClassName));
        if (!components.back()) {
            // One missing component fails the whole lookup.
            throw BinderFault(node.Name() + " has no " + choice.ClassName);
        }
    }
    return components;
}

} // namespace Duskmere
