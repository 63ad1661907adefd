/*
 * Turns what a scene's nodes declare into container bindings. Scene::BuildContext calls
 * SceneContext::Install first and SceneBinding::Install after it, both with the scene's container,
 * and the Describe methods register the fields that these read.
 */
#include "platform/scene/SceneContext.h"

#include "platform/container/Container.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/Node.h"

namespace Platform {

void InstallerAsset::Describe(TypeBuilder<InstallerAsset>& type) {
    type.Base<Asset>();
}

void InstallerComponent::Describe(TypeBuilder<InstallerComponent>& type) {
    type.Base<Component>();
}

void SceneContext::Describe(TypeBuilder<SceneContext>& type) {
    using Self = SceneContext;
    type.Base<Component>();
    type.Fields<&Self::_parent, &Self::_installers, &Self::_postInstall>();
}

void SceneContext::Install(Container& container) {
    for (const auto& installer : _installers) {
        installer->InstallBindings(container);
    }
    for (const auto& installer : GetNode().GetComponents<IInstaller>()) {
        installer->InstallBindings(container);
    }
}

void SceneBinding::Describe(TypeBuilder<SceneBinding>& type) {
    type.Base<Component>();
    type.Fields<&SceneBinding::_as, &SceneBinding::_id>();
}

void SceneBinding::Install(Container& container) {
    const Type* contract = container.Resolve<TypeRegistry>()->Find(_as);
    // GetComponent also matches base type and interface names, so _as may name a contract that the
    // component implements.
    std::shared_ptr<Object> bound = GetNode().GetComponent(_as).Lock();
    // A node is not among its own components, so this contract is bound to the node itself.
    if (contract == &TypeOf<Node>()) {
        bound = Share(&GetNode());
    }
    // This fails both for a type name the registry does not know and for a known type that the
    // node lacks.
    if (!contract || !bound) {
        throw AssetError(Origin(), Format("The node {0} has no '{1}' to bind", GetNode(), _as));
    }
    container.BindObject(std::move(bound), *contract, _id);
}

} // namespace Platform
