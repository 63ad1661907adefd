/*
 * Loads the arena for a bound name and spreads fighters out within it. A load failure is stored
 * when the name changes and thrown when Environment is called, so the two calls must come in that
 * order. The formation is worked out afresh whenever its spacing or its children change.
 */
#include "battle/scene/BattleEnvironment.h"

#include "platform/core/Format.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "ui/loading/IAssetsLoaderService.h"

#include <array>

namespace Duskmere {

void BattleEnvironmentBinder::Describe(TypeBuilder<BattleEnvironmentBinder>& type) {
    using Self = BattleEnvironmentBinder;
    type.Base<Binder>();
    type.Fields<&Self::_environmentPath, &Self::_container>();
    type.Properties<&Self::SetEnvironmentName>();
    type.Inject<&Self::_assetsLoaderService>();
}

void BattleEnvironmentBinder::CreateBindings() {
    // SetEnvironmentName uses the container unchecked, so it is required before the name is bound.
    Require(_container != nullptr, "Container: A transform container is required");
    Bind(_environmentPath, "EnvironmentName");
}

void BattleEnvironmentBinder::SetEnvironmentName(const std::string& name) {
    if (name == _mapEnvironmentName) {
        return;
    }
    _container->DestroyChildren();
    // The name is stored before loading, so it also stands for an arena that failed; binding the
    // same name again does not retry it.
    _mapEnvironmentName = name;
    _failure = nullptr;
    if (name.empty()) {
        return;
    }
    try {
        _assetsLoaderService->Get3DEnvironmentObject(name, &*_container);
    } catch (const std::exception&) {
        _failure = std::current_exception();
    }
}

EnvironmentController& BattleEnvironmentBinder::Environment() const {
    // The stored cause goes first, or a failed load would be reported as a missing controller.
    if (_failure) {
        std::rethrow_exception(_failure);
    }
    const auto environment = _container->GetComponentInChildren<EnvironmentController>();
    if (!environment) {
        throw KeyNotFoundError(Format("The arena '{0}' has no EnvironmentController", _mapEnvironmentName));
    }
    return *environment;
}

void EnvironmentController::Describe(TypeBuilder<EnvironmentController>& type) {
    using Self = EnvironmentController;
    type.Base<Component>();
    type.Fields<&Self::PlayerCharactersParent, &Self::EnemyCharactersParent>();
}

void BattleFormationBinder::Describe(TypeBuilder<BattleFormationBinder>& type) {
    using Self = BattleFormationBinder;
    type.Base<PathBinder>();
    type.Fields<&Self::_stagger>();
    type.Properties<&Self::SetSpacing>();
}

void BattleFormationBinder::SetSpacing(float spacing) {
    _spacing = spacing;
    Arrange();
}

void BattleFormationBinder::Arrange() const {
    // The lanes, in staggers from the middle, in the order in which the fighters take them.
    constexpr std::array<float, 3> Lanes{1, -1, 0};
    const int count = GetNode().ChildCount();
    // Centres the row on the origin: three fighters 2 apart stand at -2, 0 and 2. An empty node
    // skips the loop.
    float depth = -_spacing * static_cast<float>(count - 1) / 2;
    std::size_t place = 0;
    for (const auto& fighter : GetNode().Children()) {
        // With a stagger of 0.5, four fighters stand at 0.5, -0.5, 0 and 0.5. A lone fighter takes
        // no lane and stays in the middle.
        const float sideways = count > 1 ? Lanes.at(place++ % Lanes.size()) * _stagger : 0;
        // Depth serves as both height and distance, so those further back also stand higher.
        fighter->SetLocalPosition({sideways, depth, depth});
        depth += _spacing;
    }
}

} // namespace Duskmere
