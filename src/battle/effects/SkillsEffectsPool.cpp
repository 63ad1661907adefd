/*
 * Puts names in front of the scene node pool: a name is turned into a template, loaded on first
 * use and then remembered, and the base pool works with that.
 */
#include "battle/effects/SkillsEffectsPool.h"

#include "ui/loading/IBattleAssetsLoader.h"

namespace Duskmere {

SkillsEffectsPool::SkillsEffectsPool(Handle<IBattleAssetsLoader> assetsLoaderService, Handle<Instantiator> instantiator)
    : SceneNodePool(std::move(instantiator)), _assetsLoaderService(std::move(assetsLoaderService)) {}

void SkillsEffectsPool::PreInitializePool(const std::string& fxName, int quantity) {
    SceneNodePool::PreInitializePool(GetTemplate(fxName), quantity);
}

Node& SkillsEffectsPool::Spawn(const std::string& fxName, Node* parent) {
    return Spawn(GetTemplate(fxName), parent);
}

void SkillsEffectsPool::Dispose() {
    // The pool goes before the templates its nodes were made from.
    SceneNodePool::Dispose();
    _templates.clear();
}

const Template& SkillsEffectsPool::GetTemplate(const std::string& fxName) {
    if (!_templates.contains(fxName)) {
        // A null result is remembered too, so asking again throws without another load.
        _templates[fxName] = _assetsLoaderService->LoadSkillFXTemplate(fxName);
    }
    if (!_templates[fxName]) {
        throw KeyNotFoundError(Format("There is no effect '{0}'", fxName));
    }
    return *_templates[fxName];
}

} // namespace Duskmere
