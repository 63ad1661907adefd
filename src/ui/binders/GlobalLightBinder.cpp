/*
 * Copies a pair of colours to the light setting on its node, chosen by a bound text. The defaults
 * are settled in OnRegistering and used for each text that no entry matches.
 */
#include "ui/binders/GlobalLightBinder.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/effects/GlobalLightSetting.h"

namespace Duskmere {

void GlobalLightBinder::Config::Describe(TypeBuilder<Config>& type) {
    type.Field<&Config::Match>("value");
    // An entry that names no tint gets white, not the binder's default tint.
    type.Fields<&Config::TintColor, &Config::LerpColor>();
}

void GlobalLightBinder::Describe(TypeBuilder<GlobalLightBinder>& type) {
    using Self = GlobalLightBinder;
    type.Base<PathBinder>();
    type.Fields<&Self::_defaultTintColor, &Self::_defaultLerpColor>();
    type.Content<&Self::_configs>();
    type.Properties<&Self::SetStringValue>();
}

void GlobalLightBinder::CreateBindings() {
    _target = Require<DM_GlobalLightSetting>("Require DM_GlobalLightSetting Component");
    Bind(_path, "StringValue");
}

void GlobalLightBinder::OnRegistering() {
    // Reads the light's colours, so CreateBindings must have found it. SetStringValue calls
    // value() on both defaults, which throws while they are empty.
    _defaultTintColor = _defaultTintColor.value_or(_target->TintColor);
    _defaultLerpColor = _defaultLerpColor.value_or(_target->LerpColor);
}

void GlobalLightBinder::SetStringValue(const std::string& value) {
    // The match is exact, and the first of two entries with the same text wins.
    const auto config = std::ranges::find(_configs, value, &Config::Match);
    const bool isListed = config != _configs.end();
    _target->TintColor = isListed ? config->TintColor : _defaultTintColor.value();
    _target->LerpColor = isListed ? config->LerpColor : _defaultLerpColor.value();
}

} // namespace Duskmere
