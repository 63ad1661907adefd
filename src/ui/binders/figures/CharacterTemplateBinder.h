/*
 * Declares a binder that takes a character id and a battle flag from two paths and turns them into
 * a model under a node. The id and flag it holds are its only memory of what was last asked for.
 */
#pragma once

#include "databinding/binders/Binder.h"
#include "foundation/game/ids/CharacterIds.h"
#include "platform/container/Injected.h"
#include "ui/Namespaces.h"

namespace Duskmere {

class IAssetsLoaderService;
class IBattleCharacterViewFactory;

/// Keeps the bound character's model, and nothing else, in a container.
class CharacterTemplateBinder final : public Binder {
public:
    static void Describe(TypeBuilder<CharacterTemplateBinder>& type);

private:
    void CreateBindings() override;
    void SetCharacterId(const CharacterId& characterId);
    void LoadModel();

    std::string _characterIdPath = "CharacterId";
    std::string _battleCharacterPath = "BattleCharacter";
    Handle<Node> _container;
    // Optional, unlike _container, which CreateBindings insists on.
    Handle<Node> _instantiatePosition;
    Injected<IAssetsLoaderService> _assetsLoaderService;
    // Used only for battle characters.
    Lazy<IBattleCharacterViewFactory> _battleViewFactory;

    CharacterId _characterId;
    bool _battleCharacter = false;
};

} // namespace Duskmere
