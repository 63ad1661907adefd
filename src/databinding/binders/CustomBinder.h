#pragma once

#include "databinding/binders/Binder.h"

namespace Brindle::DataBinding {

/// The object that a binder's `target` and `component` attributes name: that component of the target node, or else the
/// node itself. The target node is the binder's own when only a component is named.
Handle<Object> ChooseTarget(const Component& binder, const Handle<Node>& target, const std::string& component);

/// Binds any paths to any described properties of one object.
class CustomBinder final : public Binder {
public:
    static void Describe(TypeBuilder<CustomBinder>& type);

private:
    struct Config {
        std::string Path;
        std::string TargetPath;
        std::string ConverterName;

        static void Describe(TypeBuilder<Config>& type);
    };

    void CreateBindings() override;

    Handle<Node> _target;
    std::string _component;
    std::vector<Config> _configs;
};

/// Hands a component of the scene to the view model, for as long as that is bound.
class ComponentGetter final : public PathBinder {
public:
    static void Describe(TypeBuilder<ComponentGetter>& type);

private:
    void CreateBindings() override;
    Handle<Object> GetTarget() const { return ChooseTarget(*this, _target, _component); }

    Handle<Node> _target;
    std::string _component;
};

} // namespace Brindle::DataBinding
