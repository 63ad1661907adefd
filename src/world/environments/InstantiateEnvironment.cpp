/*
 * Ties one environment to a component's life: creation makes it from the template, enabling and
 * disabling show and hide it, and destruction removes it. A binder can replace it by id later. The
 * optional handle records whether there is one, and each replacement removes the old environment
 * before asking for the next.
 */
#include "world/environments/InstantiateEnvironment.h"

#include "databinding/contexts/DataContext.h"
#include "platform/assets/Template.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void InstantiateEnvironment::Describe(TypeBuilder<InstantiateEnvironment>& type) {
    type.Base<Component>();
    type.Fields<&InstantiateEnvironment::_environmentTemplate>();
    type.Inject<&InstantiateEnvironment::_environmentService>();
}

void InstantiateEnvironment::InstantiateEnv(const std::shared_ptr<Template>& environmentTemplate) {
    // Runs before the template is checked, so a null template leaves no environment.
    DestroyEnvironment();
    if (environmentTemplate) {
        _environment =
            _environmentService->SetEnvironment(*environmentTemplate, GetNode().GetComponentInParent<DataContext>());
    }
}

void InstantiateEnvironment::InstantiateEnv(const EnvironmentId& environmentId) {
    DestroyEnvironment();
    // The binder drops ids without a name, so a binding that should clear the environment must
    // give the "Empty" id.
    if (environmentId.HasName() && environmentId.Name() != EmptyEnvironmentName) {
        _environment =
            _environmentService->SetEnvironment(environmentId, GetNode().GetComponentInParent<DataContext>());
    }
}

void InstantiateEnvironment::OnEnable() {
    // There may be no environment, and the service throws when asked to show an unknown handle.
    if (_environment) {
        _environmentService->ShowEnvironment(*_environment);
    }
}

void InstantiateEnvironment::OnDisable() {
    if (_environment) {
        _environmentService->HideEnvironment(*_environment);
    }
}

void InstantiateEnvironment::DestroyEnvironment() {
    // The member is emptied before the service is called, so a second call finds nothing to
    // remove.
    if (const auto environment = std::exchange(_environment, std::nullopt)) {
        _environmentService->PopEnvironment(*environment);
    }
}

void InstantiateEnvironmentBinder::Describe(TypeBuilder<InstantiateEnvironmentBinder>& type) {
    type.Base<PathBinder>();
    type.Properties<&InstantiateEnvironmentBinder::SetEnvironmentId>();
}

void InstantiateEnvironmentBinder::CreateBindings() {
    // Found before binding, because a bound value arrives in SetEnvironmentId, which uses this
    // handle unchecked.
    _instantiateEnvironment = Require<InstantiateEnvironment>("Require InstantiateEnvironment Component");
    Bind(_path, "EnvironmentId");
}

void InstantiateEnvironmentBinder::SetEnvironmentId(const EnvironmentId& environmentId) {
    if (environmentId.HasName()) {
        _instantiateEnvironment->InstantiateEnv(environmentId);
    }
}

} // namespace Duskmere
