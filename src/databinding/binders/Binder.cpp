/*
 * Runs the life of a binder. `OnStart` lets the derived class fill the binding list through `Bind`
 * or `Add`, then registers the whole list with a data context, which is kept so that `OnDestroy`
 * can undo this. `CheckAgainst` uses the same `CreateBindings` for a trial run, but hands the
 * bindings to the checker and registers nothing.
 */
#include "databinding/binders/Binder.h"

#include "databinding/bindings/BindingLog.h"
#include "databinding/checking/BindingChecker.h"
#include "databinding/commands/ICommand.h"
#include "databinding/contexts/ContextLookup.h"
#include "databinding/conversion/ValueConverterProvider.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

BindOptions BindOptions::Borrowed() {
    return {.Conversion = Binding::ConversionMode::None, .Flags = Binding::ResetTargetValue};
}

BindOptions BindOptions::Lent() {
    return {.Mode = Binding::BindingMode::OneWayToSource,
            .Conversion = Binding::ConversionMode::None,
            .Flags = Binding::ResetSourceValue};
}

void Binder::Describe(TypeBuilder<Binder>& type) {
    type.Base<Component>();
}

void PathBinder::Describe(TypeBuilder<PathBinder>& type) {
    type.Base<Binder>();
    type.Fields<&PathBinder::_path>();
}

void Binder::OnStart() {
    try {
        CreateBindings();
    } catch (const BinderFault& fault) {
        // Bindings made before the fault are dropped, so none of them is registered or later
        // removed. Returning here also keeps the later hooks from running without the control they
        // rely on.
        _bindingList.clear();
        LogFault(fault.what(), &GetNode());
        return;
    }
    // The order matters: `OnRegistering` prepares for values that registration may bring, and
    // `OnRegistered` can count on the bindings being in place.
    OnRegistering();
    BindingUtility::AddBinding(_bindingList, GetNode(), _dataContext);
    OnRegistered();
}

void Binder::OnDestroy() {
    BindingUtility::RemoveBinding(_bindingList, _dataContext);
}

void Binder::Require(bool holds, const char* fault) {
    if (!holds) {
        throw BinderFault(fault);
    }
}

Handle<Binding> Binder::Bind(const std::string& path, std::string_view property, const BindOptions& options) {
    return Bind(path, this, property, options);
}

Handle<Binding> Binder::Bind(const std::string& path, const Handle<Object>& target, std::string_view property,
                             const BindOptions& options) {
    const bool isNamed = !options.ConverterName.empty();
    // A name beats a converter object, and either one overrides `Conversion`. With both a name and
    // `ConversionMode::None` given, the mode becomes `Parameter` and the named converter is used.
    const auto conversion = isNamed || options.Converter ? Binding::ConversionMode::Parameter : options.Conversion;
    const auto binding = std::make_shared<Binding>(path, target, property, options.Mode, conversion,
                                                   isNamed ? NamedConverter(options.ConverterName) : options.Converter);
    binding->SetFlags(options.Flags);
    Add(binding);
    return binding;
}

void Binder::BindIfSet(const std::string& path, const Handle<Object>& target, std::string_view property,
                       const BindOptions& options) {
    if (!path.empty()) {
        Bind(path, target, property, options);
    }
}

std::shared_ptr<IValueConverter> Binder::NamedConverter(const std::string& name) const {
    // Named converters come with their scenes, so a check can only take them on trust.
    const auto& provider = ValueConverterProvider::Instance();
    return _isBeingChecked ? provider.GetDefaultConverter() : provider.GetNamedConverter(name);
}

void Binder::Add(std::shared_ptr<IBinding> binding) {
    _bindingList.push_back(std::move(binding));
}

void Binder::WriteBack(const Handle<Binding>& binding) {
    // An unbound binding has no source to write to, so the control's change is ignored.
    if (binding && binding->IsBound()) {
        binding->UpdateSource();
    }
}

void Binder::TryExecute(std::shared_ptr<ICommand> command) {
    if (command && command->CanExecute()) {
        command->Execute();
    }
}

void Binder::Check(AssetCheck& check) const {
    // A template's binder never starts, so what a trial run leaves in it does no harm.
    const_cast<Binder*>(this)->CheckAgainst(BindingChecker(check, *this));
}

void Binder::CheckAgainst(const BindingChecker& checker) {
    _isBeingChecked = true;
    try {
        CreateBindings();
        // Reached only if `CreateBindings` did not throw; a fault there is reported by itself.
        for (const auto& binding : _bindingList) {
            binding->Check(checker);
        }
        CheckNested(checker);
    } catch (const std::exception& fault) {
        checker.Report(fault.what());
    }
    // Done after success and failure alike, so that a second check does not meet the bindings of
    // the first and named converters are looked up again.
    _bindingList.clear();
    _isBeingChecked = false;
}

} // namespace Brindle::DataBinding
