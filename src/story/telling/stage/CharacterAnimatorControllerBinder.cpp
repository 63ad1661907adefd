/*
 * Picks an animator controller from two bound values, a character id and an animator id. The
 * bindings are built once at creation, and are attached while the component is enabled. Each
 * setter stores its value and tries a refresh, which does nothing until both values are known.
 */
#include "story/telling/stage/CharacterAnimatorControllerBinder.h"

#include "databinding/bindings/Binding.h"
#include "databinding/bindings/BindingLog.h"
#include "databinding/contexts/ContextLookup.h"
#include "platform/animation/animator/Animator.h"
#include "platform/reflection/TypeBuilder.h"
#include "ui/loading/IAssetsLoaderService.h"

namespace Duskmere {

void CharacterAnimatorControllerBinder::Describe(TypeBuilder<CharacterAnimatorControllerBinder>& type) {
    using Self = CharacterAnimatorControllerBinder;
    type.Base<Component>();
    type.Fields<&Self::_characterPath, &Self::_animatorIdPath>();
    type.Properties<&Self::SetCharacterId, &Self::SetAnimatorId>();
    type.Inject<&Self::_assetsLoaderService>();
}

void CharacterAnimatorControllerBinder::OnCreate() {
    _animator = GetNode().GetComponent<Animator>();
    // Without an animator the binding list stays empty and OnEnable attaches nothing, so no bound
    // value leads to Refresh and its use of the animator.
    if (!_animator) {
        LogFault("Require Animator Component", &GetNode());
        return;
    }
    _bindings = {std::make_shared<Binding>(_characterPath, this, "CharacterId"),
                 std::make_shared<Binding>(_animatorIdPath, this, "AnimatorId")};
}

void CharacterAnimatorControllerBinder::OnEnable() {
    if (_animator) {
        BindingUtility::AddBinding(_bindings, GetNode(), _dataContext);
    }
}

void CharacterAnimatorControllerBinder::OnDisable() {
    BindingUtility::RemoveBinding(_bindings, _dataContext);
}

void CharacterAnimatorControllerBinder::SetCharacterId(const CharacterId& characterId) {
    _characterId = characterId;
    Refresh();
}

void CharacterAnimatorControllerBinder::SetAnimatorId(const std::string& animatorId) {
    _animatorId = animatorId;
    Refresh();
}

void CharacterAnimatorControllerBinder::Refresh() {
    // The values arrive one at a time and in either order, so the first one alone changes nothing.
    // If one of them is emptied later, the last controller stays in place.
    if (_characterId.HasName() && !_animatorId.empty()) {
        _animator->SetController(_assetsLoaderService->GetCharacterAnimator(_characterId, _animatorId));
    }
}

} // namespace Duskmere
