#pragma once

#include "databinding/binders/Binder.h"
#include "world/environments/IEnvironmentService.h"

namespace Duskmere {

/// Owns one environment, which shows while this is enabled and goes when this does.
class InstantiateEnvironment final : public Component {
public:
    static void Describe(TypeBuilder<InstantiateEnvironment>& type);

    /// Both replace the present environment, with none if that is what they are given.
    void InstantiateEnv(const std::shared_ptr<Template>& environmentTemplate);
    void InstantiateEnv(const EnvironmentId& environmentId);

private:
    void OnCreate() override { InstantiateEnv(_environmentTemplate); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { DestroyEnvironment(); }

    void DestroyEnvironment();

    std::shared_ptr<Template> _environmentTemplate;
    Injected<IEnvironmentService> _environmentService;
    std::optional<StringId> _environment;
};

/// Has the `InstantiateEnvironment` on its node show the bound environment. Without an id, the present one stays.
class InstantiateEnvironmentBinder final : public PathBinder {
public:
    static void Describe(TypeBuilder<InstantiateEnvironmentBinder>& type);

private:
    void CreateBindings() override;
    void SetEnvironmentId(const EnvironmentId& environmentId);

    Handle<InstantiateEnvironment> _instantiateEnvironment;
};

} // namespace Duskmere
