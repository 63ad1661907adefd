#include "databinding/selectors/Setters.h"

#include "databinding/binders/CustomBinder.h"
#include "databinding/bindings/BindingLog.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void ColorSetter::Config::Describe(TypeBuilder<Config>& type) {
    type.Field<&Config::Match>("value");
    type.Field<&Config::Tint>("color");
}

void ColorSetter::Describe(TypeBuilder<ColorSetter>& type) {
    type.Base<PathBinder>();
    type.Fields<&ColorSetter::_defaultColor>();
    type.Content<&ColorSetter::_configs>();
    type.Properties<&ColorSetter::SetStringValue>();
}

void ColorSetter::CreateBindings() {
    _target = Require<Graphic>("Require UI.Graphic Component");
    Bind(_path, "StringValue");
}

void ColorSetter::OnRegistering() {
    _defaultColor = _defaultColor.value_or(_target->GetColor());
}

void ColorSetter::SetStringValue(const std::string& value) {
    const auto chosen = std::ranges::find(_configs, value, &Config::Match);
    _target->SetColor(chosen == _configs.end() ? _defaultColor.value() : chosen->Tint);
}

void StyleSetter::Describe(TypeBuilder<StyleSetter>& type) {
    type.Field<&StyleSetter::TargetPath>();
    type.Field<&StyleSetter::NewValue>("value");
}

void CustomSetter::Config::Describe(TypeBuilder<Config>& type) {
    type.Field<&Config::Match>("value");
    type.Content<&Config::Setters>();
}

void CustomSetter::Describe(TypeBuilder<CustomSetter>& type) {
    using Self = CustomSetter;
    type.Base<PathBinder>();
    type.Fields<&Self::_target, &Self::_component, &Self::_defaultStyle>();
    type.Content<&Self::_configs>();
    type.Properties<&Self::SetStringValue>();
}

void CustomSetter::CreateBindings() {
    _styled = ChooseTarget(*this, _target, _component);
    Require(_styled != nullptr, "target is null");
    Bind(_path, "StringValue");
}

void CustomSetter::SetStringValue(const std::string& value) {
    const auto chosen = std::ranges::find(_configs, value, &Config::Match);
    for (const StyleSetter& setter : chosen == _configs.end() ? _defaultStyle : chosen->Setters) {
        Apply(setter);
    }
}

void CustomSetter::Apply(const StyleSetter& setter) const {
    const Type& targetType = _styled->GetType();
    const Value target = Box(_styled);
    const auto property = PropertyAccessor::Find(target, setter.TargetPath);
    const UnionObject::ValueType valueType = setter.NewValue.GetValueType();
    if (!property) {
        LogFault(Format("Invalid propery {0}, targetType={1}", setter.TargetPath, targetType), this);
    } else if (valueType == UnionObject::ValueType::None) {
        LogFault(Format("Invalid value type {0}, targetType={1}", NameOf(valueType), targetType), this);
    } else {
        property.SetValue(setter.NewValue.GetBoxedValue());
    }
}

} // namespace Brindle::DataBinding
