#pragma once

#include "databinding/contexts/IDataContext.h"
#include "foundation/game/ids/CharacterIds.h"
#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Platform {
class Animator;
}

namespace Duskmere {

class IAssetsLoaderService;

/// Gives a model the variant of its animator controller that its character asks for, such as the one for battle.
class CharacterAnimatorControllerBinder final : public Component {
public:
    static void Describe(TypeBuilder<CharacterAnimatorControllerBinder>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetCharacterId(const CharacterId& characterId);
    void SetAnimatorId(const std::string& animatorId);
    void Refresh();

    std::string _characterPath = "CharacterId";
    std::string _animatorIdPath = "AnimatorId";
    Lazy<IAssetsLoaderService> _assetsLoaderService;

    BindingList _bindings;
    Handle<IDataContext> _dataContext;
    Handle<Animator> _animator;
    CharacterId _characterId;
    std::string _animatorId;
};

} // namespace Duskmere
