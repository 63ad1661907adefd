#pragma once

#include "databinding/binders/Binder.h"
#include "databinding/selectors/ActiveStateModifier.h"

namespace Brindle::DataBinding {

using NodeList = std::vector<Handle<Node>>;

/// Shows some of its target nodes and hides the rest, by a bound value. It keeps working while its own node is hidden.
class Selector : public PathBinder {
protected:
    /// Takes charge of all those nodes, and binds `path` to the property that chooses among them.
    void BindChoice(const NodeList& targets, std::string_view property);
    void ShowOnly(const NodeList& targets);

private:
    ActiveStateModifier _modifier;
};

/// Shows `targets` while a flag is on, and `inverseTargets` otherwise.
class BoolSelector final : public Selector {
public:
    static void Describe(TypeBuilder<BoolSelector>& type);

private:
    void CreateBindings() override;
    void SetIsEnabled(bool value) { ShowOnly(value != _inverse ? _targets : _inverseTargets); }

    bool _inverse = false;
    NodeList _targets;
    NodeList _inverseTargets;
};

/// The nodes that one value shows.
template <class Key>
struct SelectorConfig {
    Key Match{};
    NodeList Targets;

    static void Describe(TypeBuilder<SelectorConfig>& type);
};

/// Shows the targets of the first config that has the bound text.
class StringSelector : public Selector {
public:
    static void Describe(TypeBuilder<StringSelector>& type);

private:
    void CreateBindings() override;
    void CheckNested(const BindingChecker& checker) const override;
    void SetStringValue(const std::string& value);

    std::vector<SelectorConfig<std::string>> _configs;
};

/// The same by the name of an enumerator.
class EnumSelector final : public StringSelector {
public:
    static void Describe(TypeBuilder<EnumSelector>& type);

private:
    /// Only a note for whoever edits the file.
    std::string _enumType;
};

/// Shows the targets of every config whose value passes the test: `Less` means that it is less than the bound number.
class IntSelector final : public Selector {
public:
    enum class TestFunction { Never, Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual, Always };

    static void Describe(TypeBuilder<IntSelector>& type);

private:
    void CreateBindings() override;
    void SetIntValue(int value);
    bool Passes(int configValue, int boundValue) const;

    TestFunction _testFunction = TestFunction::Equal;
    std::vector<SelectorConfig<int>> _configs;
};

void Describe(TypeBuilder<IntSelector::TestFunction>& type);

} // namespace Brindle::DataBinding
