/*
 * Binders whose target is chosen by attributes rather than fixed in code. `ChooseTarget` finds the
 * object for both: `CustomBinder` binds each configured path to it, and `ComponentGetter` sends it
 * the other way, into the source.
 */
#include "databinding/binders/CustomBinder.h"

#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

Handle<Object> ChooseTarget(const Component& binder, const Handle<Node>& target, const std::string& component) {
    // With neither attribute set this returns null, which both callers turn into a fault.
    if (component.empty()) {
        return target;
    }
    return (target ? *target : binder.GetNode()).GetComponent(component);
}

void CustomBinder::Config::Describe(TypeBuilder<Config>& type) {
    type.Fields<&Config::Path, &Config::TargetPath, &Config::ConverterName>();
}

void CustomBinder::Describe(TypeBuilder<CustomBinder>& type) {
    type.Base<Binder>();
    type.Fields<&CustomBinder::_target, &CustomBinder::_component>();
    type.Content<&CustomBinder::_configs>();
}

void CustomBinder::CreateBindings() {
    const Handle<Object> target = ChooseTarget(*this, _target, _component);
    Require(target != nullptr, "target is null");
    for (const Config& config : _configs) {
        Bind(config.Path, target, config.TargetPath, {.ConverterName = config.ConverterName});
    }
}

void ComponentGetter::Describe(TypeBuilder<ComponentGetter>& type) {
    type.Base<PathBinder>();
    type.Fields<&ComponentGetter::_target, &ComponentGetter::_component>();
    type.Properties<&ComponentGetter::GetTarget>();
}

void ComponentGetter::CreateBindings() {
    // Checked up front, so a missing component stops the binder before it lends a null to the
    // source.
    Require(GetTarget() != nullptr, "target is null");
    Bind(_path, "Target", BindOptions::Lent());
}

} // namespace Brindle::DataBinding
