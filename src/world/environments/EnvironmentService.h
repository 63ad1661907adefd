/*
 * Declares the service that keeps the live environments by handle. Callers must keep the handle
 * they are given, since it is the key to every later call.
 */
#pragma once

#include "platform/container/Injected.h"
#include "platform/core/OrderedMap.h"
#include "world/environments/IEnvironmentService.h"

namespace Platform {
class Instantiator;
class Node;
} // namespace Platform

namespace Duskmere {

class IAssetsLoaderService;

class EnvironmentService final : public Object, public IEnvironmentService {
public:
    static void Describe(TypeBuilder<EnvironmentService>& type);

    StringId SetEnvironment(const EnvironmentId& environmentId, Handle<DataContext> dataContext) override;
    StringId SetEnvironment(const Template& environmentTemplate, Handle<DataContext> dataContext) override;
    void PopEnvironment(const StringId& environmentId) override;
    void ShowEnvironment(const StringId& environmentId) override;
    void HideEnvironment(const StringId& environmentId) override;

private:
    // The shared end of both overloads, which differ only in where the node comes from.
    StringId SetUp(Node& environment, Handle<DataContext> dataContext);

    Injected<Instantiator> _instantiator;
    Injected<IAssetsLoaderService> _assetsLoaderService;
    Injected<Node> _environmentsLayer;
    // Keyed by the generated handle, not by the environment's id. Entries leave only through
    // PopEnvironment.
    OrderedMap<StringId, Handle<Node>> _environments;
};

} // namespace Duskmere
