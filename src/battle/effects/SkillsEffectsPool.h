#pragma once

#include "ui/pool/SceneNodePool.h"

namespace Duskmere {

class IBattleAssetsLoader;

/// One fighter's effects, by name. Each template is loaded once.
class SkillsEffectsPool final : public SceneNodePool {
public:
    SkillsEffectsPool(Handle<IBattleAssetsLoader> assetsLoaderService, Handle<Instantiator> instantiator);

    /// Here and below, a name without a template is a `KeyNotFoundError`.
    void PreInitializePool(const std::string& fxName, int quantity);
    Node& Spawn(const std::string& fxName, Node* parent);
    using SceneNodePool::Spawn;
    void Dispose() override;

private:
    const Template& GetTemplate(const std::string& fxName);

    Handle<IBattleAssetsLoader> _assetsLoaderService;
    std::map<std::string, std::shared_ptr<Template>> _templates;
};

} // namespace Duskmere
