#pragma once

#include "databinding/bindings/Binding.h"
#include "databinding/contexts/IDataContext.h"
#include "platform/assets/AssetCheck.h"
#include "platform/core/Errors.h"
#include "platform/core/Signal.h"
#include "platform/scene/Node.h"

namespace Brindle::DataBinding {

class BindingChecker;
class ICommand;

/// Something wrong with how a binder is set up. It is logged, and the binder stays inert.
class BinderFault : public Error {
public:
    using Error::Error;
};

struct BindOptions {
    Binding::BindingMode Mode = Binding::BindingMode::OneWay;
    /// `Automatic` applies only where no converter is given.
    Binding::ConversionMode Conversion = Binding::ConversionMode::Automatic;
    std::shared_ptr<IValueConverter> Converter = nullptr;
    /// The name of a converter in the `ValueConverterProvider`.
    std::string ConverterName = {};
    unsigned Flags = Binding::None;

    /// For commands, triggers and the like: passed as they are, and taken away again on unbinding.
    static BindOptions Borrowed();
    /// The source gets the binder's property while bound, and null afterwards.
    static BindOptions Lent();
};

/// The base of every binder. It starts after the view models, makes its bindings, registers them with the nearest data
/// context, and takes them out of that same context when it is destroyed.
class Binder : public Component, public ISelfChecking {
public:
    static void Describe(TypeBuilder<Binder>& type);

    void Check(AssetCheck& check) const override;

    /// Reports the faults of this binder, which belongs to a template and never starts.
    void CheckAgainst(const BindingChecker& checker);

protected:
    /// Finds the control and calls `Bind`. Checking assets runs this on templates too, so it must change nothing
    /// outside the binder and call no service.
    virtual void CreateBindings() = 0;

    /// For what the first values need, before they arrive.
    virtual void OnRegistering() {}

    /// The place to listen to the control: `Hold(_button->Clicked.Subscribe(...))`.
    virtual void OnRegistered() {}

    /// For a binder that hands sources to other contexts, to tell the checker their types.
    virtual void CheckNested(const BindingChecker& /*checker*/) const {}

    /// An override must call this one.
    void OnDestroy() override;

    /// The component on this node; without it, the binder logs `fault` and stays inert.
    template <class T>
    Handle<T> Require(const char* fault) const {
        const Handle<T> control = GetNode().GetComponent<T>();
        Require(static_cast<bool>(control), fault);
        return control;
    }
    static void Require(bool holds, const char* fault);

    /// Binds `path` to a described property of this binder, or of `target`.
    Handle<Binding> Bind(const std::string& path, std::string_view property, const BindOptions& options = {});
    Handle<Binding> Bind(const std::string& path, const Handle<Object>& target, std::string_view property,
                         const BindOptions& options = {});

    /// For a path that may be left empty.
    void BindIfSet(const std::string& path, const Handle<Object>& target, std::string_view property,
                   const BindOptions& options = {});

    /// For another kind of binding.
    void Add(std::shared_ptr<IBinding> binding);

    /// Writes what the player changed back into the source, if there is one.
    static void WriteBack(const Handle<Binding>& binding);

    /// Does so whenever the control reports a change.
    template <class... Args>
    void WriteBackOn(Signal<Args...>& changed, Handle<Binding> binding) {
        Hold(changed.Subscribe(this, [binding](Args...) { WriteBack(binding); }));
    }

    /// Runs a bound command if there is one and it may run.
    static void TryExecute(std::shared_ptr<ICommand> command);

private:
    void OnStart() final;
    StartOrder GetStartOrder() const final { return StartOrder::Late; }

    std::shared_ptr<IValueConverter> NamedConverter(const std::string& name) const;

    BindingList _bindingList;
    Handle<IDataContext> _dataContext;
    bool _isBeingChecked = false;
};

/// A binder with the attribute `path`.
class PathBinder : public Binder {
public:
    static void Describe(TypeBuilder<PathBinder>& type);

protected:
    std::string _path;
};

} // namespace Brindle::DataBinding
