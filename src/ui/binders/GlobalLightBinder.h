#pragma once

#include "databinding/binders/Binder.h"
#include "platform/core/Color.h"
#include "ui/Namespaces.h"

namespace Duskmere {

class DM_GlobalLightSetting;

/// Lights the scene by a bound text, such as the time of day.
class GlobalLightBinder final : public PathBinder {
public:
    static void Describe(TypeBuilder<GlobalLightBinder>& type);

private:
    struct Config {
        std::string Match;
        Color TintColor = Color::White();
        Color LerpColor;

        static void Describe(TypeBuilder<Config>& type);
    };

    void CreateBindings() override;
    void OnRegistering() override;
    void SetStringValue(const std::string& value);

    /// Left out, they are the colours that the light starts with.
    std::optional<Color> _defaultTintColor;
    std::optional<Color> _defaultLerpColor;
    std::vector<Config> _configs;
    Handle<DM_GlobalLightSetting> _target;
};

} // namespace Duskmere
