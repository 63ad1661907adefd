#include "databinding/selectors/Selectors.h"

#include "databinding/bindings/BindingLog.h"
#include "databinding/checking/BindingChecker.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

namespace {

void Append(NodeList& nodes, const NodeList& more) {
    nodes.insert(nodes.end(), more.begin(), more.end());
}

NodeList TargetsOf(const auto& configs) {
    NodeList targets;
    for (const auto& config : configs) {
        Append(targets, config.Targets);
    }
    return targets;
}

} // namespace

void Selector::BindChoice(const NodeList& targets, std::string_view property) {
    _modifier = {};
    _modifier.AddRange(targets);
    _modifier.Init();
    Bind(_path, property);
}

void Selector::ShowOnly(const NodeList& targets) {
    _modifier.SetAll(false);
    _modifier.SetRange(targets, true);
    _modifier.Apply();
}

void BoolSelector::Describe(TypeBuilder<BoolSelector>& type) {
    using Self = BoolSelector;
    type.Base<Selector>();
    type.Fields<&Self::_inverse, &Self::_targets, &Self::_inverseTargets>();
    type.Properties<&Self::SetIsEnabled>();
}

void BoolSelector::CreateBindings() {
    NodeList all = _targets;
    Append(all, _inverseTargets);
    BindChoice(all, "IsEnabled");
}

template <class Key>
void SelectorConfig<Key>::Describe(TypeBuilder<SelectorConfig>& type) {
    type.template Field<&SelectorConfig::Match>("value");
    type.template Field<&SelectorConfig::Targets>();
}

void StringSelector::Describe(TypeBuilder<StringSelector>& type) {
    type.Base<Selector>();
    type.Content<&StringSelector::_configs>();
    type.Properties<&StringSelector::SetStringValue>();
}

void StringSelector::CreateBindings() {
    BindChoice(TargetsOf(_configs), "StringValue");
}

void StringSelector::CheckNested(const BindingChecker& checker) const {
    const Type* type = checker.TypeAt(_path);
    if (!type || !type->IsEnum()) {
        return;
    }
    const auto names = std::views::keys(type->EnumValues());
    for (const auto& config : _configs) {
        if (std::ranges::find(names, config.Match) == names.end()) {
            checker.Report(Format("{0} describes no value named {1}", *type, config.Match));
        }
    }
}

void StringSelector::SetStringValue(const std::string& value) {
    const auto chosen = std::ranges::find(_configs, value, &SelectorConfig<std::string>::Match);
    ShowOnly(chosen == _configs.end() ? NodeList() : chosen->Targets);
}

void EnumSelector::Describe(TypeBuilder<EnumSelector>& type) {
    type.Base<StringSelector>();
    type.Fields<&EnumSelector::_enumType>();
}

void Describe(TypeBuilder<IntSelector::TestFunction>& type) {
    using enum IntSelector::TestFunction;
    type.Values<Never, Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual, Always>();
}

void IntSelector::Describe(TypeBuilder<IntSelector>& type) {
    type.Base<Selector>();
    type.Fields<&IntSelector::_testFunction>();
    type.Content<&IntSelector::_configs>();
    type.Properties<&IntSelector::SetIntValue>();
}

void IntSelector::CreateBindings() {
    BindChoice(TargetsOf(_configs), "IntValue");
}

void IntSelector::SetIntValue(int value) {
    NodeList shown;
    for (const auto& config : _configs) {
        if (Passes(config.Match, value)) {
            Append(shown, config.Targets);
        }
    }
    ShowOnly(shown);
}

bool IntSelector::Passes(int configValue, int boundValue) const {
    switch (_testFunction) {
    case TestFunction::Never: return false;
    case TestFunction::Less: return configValue < boundValue;
    case TestFunction::LessEqual: return configValue <= boundValue;
    case TestFunction::Greater: return configValue > boundValue;
    case TestFunction::GreaterEqual: return configValue >= boundValue;
    case TestFunction::Equal: return configValue == boundValue;
    case TestFunction::NotEqual: return configValue != boundValue;
    case TestFunction::Always: return true;
    }
    LogFault(Format("Unsupported function {0}", NameOf(_testFunction)), this);
    return false;
}

} // namespace Brindle::DataBinding
