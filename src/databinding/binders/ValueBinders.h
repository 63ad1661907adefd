#pragma once

#include "databinding/binders/Binder.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Scrollbar.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"

namespace Brindle::DataBinding {

// The controls that hold one value: each shows the source's, and writes the player's change back.

class ToggleBinder final : public PathBinder {
    void CreateBindings() override;
    void OnRegistered() override { WriteBackOn(_target->ValueChanged, _binding); }

    Handle<Toggle> _target;
    Handle<Binding> _binding;
};

class ScrollRectBinder final : public PathBinder {
    void CreateBindings() override;
    void OnRegistered() override { WriteBackOn(_target->ValueChanged, _binding); }

    Handle<ScrollView> _target;
    Handle<Binding> _binding;
};

class ScrollbarBinder final : public PathBinder {
    void CreateBindings() override;
    void OnRegistered() override { WriteBackOn(_target->ValueChanged, _binding); }

    Handle<Scrollbar> _target;
    Handle<Binding> _binding;
};

/// The limits are bound before the value, which they would otherwise clamp.
class SliderBinder final : public Binder {
public:
    static void Describe(TypeBuilder<SliderBinder>& type);

private:
    void CreateBindings() override;
    void OnRegistered() override { WriteBackOn(_target->ValueChanged, _valueBinding); }

    std::string _valuePath;
    std::string _minValuePath;
    std::string _maxValuePath;
    Handle<Slider> _target;
    Handle<Binding> _valueBinding;
};

/// The options, a collection of texts, are bound before the chosen index.
class DropdownBinder final : public Binder {
public:
    static void Describe(TypeBuilder<DropdownBinder>& type);

private:
    void CreateBindings() override;
    void OnRegistered() override { WriteBackOn(_target->ValueChanged, _valueBinding); }
    void SetStringOptions(const Value& options);

    std::string _valuePath;
    std::string _stringOptionsPath;
    Handle<Dropdown> _target;
    Handle<Binding> _valueBinding;
};

} // namespace Brindle::DataBinding
