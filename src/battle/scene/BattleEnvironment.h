#pragma once

#include "databinding/binders/Binder.h"
#include "ui/Namespaces.h"

namespace Duskmere {

class EnvironmentController;
class IAssetsLoaderService;

/// Keeps the arena of the bound name in a container. An arena that cannot be made is kept as a failure, for the battle
/// to give up with as it begins, rather than logged where the name is bound.
class BattleEnvironmentBinder final : public Binder {
public:
    static void Describe(TypeBuilder<BattleEnvironmentBinder>& type);

    /// The arena's controller; throws why the arena could not be made, or that it has none.
    EnvironmentController& Environment() const;

private:
    void CreateBindings() override;
    void SetEnvironmentName(const std::string& name);

    std::string _environmentPath = "EnvironmentName";
    Handle<Node> _container;
    Injected<IAssetsLoaderService> _assetsLoaderService;
    std::string _mapEnvironmentName;
    std::exception_ptr _failure;
};

/// Tells where in an arena each side stands.
class EnvironmentController final : public Component {
public:
    Handle<Node> PlayerCharactersParent;
    Handle<Node> EnemyCharactersParent;

    static void Describe(TypeBuilder<EnvironmentController>& type);
};

/// Stands its children from front to back, the bound distance apart, in three lanes: to one side of the middle, to the
/// other, in the middle, and round again. Whoever shares a lane stands three places back, so that the bar over the head
/// in front stays below the feet behind it, and the lanes lie a stagger apart, so that no bar crosses a neighbour.
class BattleFormationBinder final : public PathBinder {
public:
    static void Describe(TypeBuilder<BattleFormationBinder>& type);

private:
    void CreateBindings() override { Bind(_path, "Spacing"); }
    void OnChildrenChanged() override { Arrange(); }
    void SetSpacing(float spacing);
    void Arrange() const;

    /// The first fighter stands this far to the right of the middle, the second as far to the left, the third in it.
    float _stagger = 0;
    float _spacing = 0;
};

} // namespace Duskmere
