/*
 * Creates environments under one layer node and hands out a handle for each. Both ways of creating
 * one, by id through the assets loader or from a template, end in the same set-up, which connects
 * the data, records the node and starts its rehearsal. Showing, hiding and removing then work by
 * handle.
 */
#include "world/environments/EnvironmentService.h"

#include "databinding/contexts/ProxyDataContext.h"
#include "platform/container/Container.h"
#include "platform/core/Random.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/Rehearsal.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Instantiator.h"
#include "ui/loading/IAssetsLoaderService.h"

namespace Duskmere {

void EnvironmentService::Describe(TypeBuilder<EnvironmentService>& type) {
    using Self = EnvironmentService;
    type.Base<Object>();
    type.Inject<&Self::_instantiator, &Self::_assetsLoaderService>();
    // Asked for by name, since the type Node alone doesn't say which node is meant.
    type.Inject<&Self::_environmentsLayer>("EnvironmentsLayer");
}

StringId EnvironmentService::SetEnvironment(const EnvironmentId& environmentId, Handle<DataContext> dataContext) {
    return SetUp(_assetsLoaderService->GetNarrativeEnvironment(environmentId, &*_environmentsLayer),
                 std::move(dataContext));
}

StringId EnvironmentService::SetEnvironment(const Template& environmentTemplate, Handle<DataContext> dataContext) {
    return SetUp(_instantiator->Instantiate(environmentTemplate, &*_environmentsLayer), std::move(dataContext));
}

StringId EnvironmentService::SetUp(Node& environment, Handle<DataContext> dataContext) {
    // New for each call, so setting the same environment twice gives two entries that are shown
    // and removed separately.
    const StringId handle(NewGuid());
    // The environment's root must carry this component. It gets the data before the rehearsal
    // starts.
    environment.GetComponent<ProxyDataContext>()->SetRealDataContext(std::move(dataContext));
    _environments.Add(handle, &environment);
    // What was there before stays on show until the new place can show whole.
    Rehearse(environment.GetContainer().TryResolve<Renderer>(), {&environment}).Forget();
    // The rehearsal isn't awaited, so the caller can have the handle before the environment is on
    // show.
    return handle;
}

void EnvironmentService::PopEnvironment(const StringId& environmentId) {
    // An entry whose node is gone has nothing to destroy, but is still removed below.
    if (const Handle<Node> environment = _environments.At(environmentId)) {
        environment->Destroy();
    }
    _environments.Remove(environmentId);
}

void EnvironmentService::ShowEnvironment(const StringId& environmentId) {
    _environments.At(environmentId)->SetActive(true);
}

void EnvironmentService::HideEnvironment(const StringId& environmentId) {
    // Unlike showing, this ignores an unknown handle and an entry whose node is gone, so an owner
    // can be disabled after its environment was destroyed.
    if (const Handle<Node>* environment = _environments.Find(environmentId); environment && *environment) {
        (*environment)->SetActive(false);
    }
}

} // namespace Duskmere
