#pragma once

#include "databinding/binders/Binder.h"
#include "databinding/selectors/ActiveStateModifier.h"
#include "ui/Namespaces.h"

namespace Duskmere {

using SceneBehaviourActiveStateModifier = ActiveStateModifierOf<Component>;

/// Enables one list of components and disables another, by a bound flag.
class BoolComponentSelector final : public PathBinder {
public:
    static void Describe(TypeBuilder<BoolComponentSelector>& type);

private:
    /// A component by its class, on a node that is the selector's own unless it is named.
    struct Choice {
        Handle<Node> Target;
        std::string ClassName;

        static void Describe(TypeBuilder<Choice>& type);
        static Choice Parse(std::string_view className) { return {nullptr, std::string(className)}; }
    };

    void CreateBindings() override;
    void SetIsEnabled(bool isEnabled);
    std::vector<Handle<Component>> ComponentsOf(const std::vector<Choice>& choices) const;

    bool _inverse = false;
    std::vector<Choice> _targets;
    std::vector<Choice> _inverseTargets;
    SceneBehaviourActiveStateModifier _modifier;
};

} // namespace Duskmere
