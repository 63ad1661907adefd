/*
 * Moves a value between a source property and a target property, converting it on the way. The
 * constructor resolves the target once; Bind resolves the source anew each time, subscribes to
 * changes, picks a converter and makes the first transfer. After that, notifications lead to
 * UpdateTarget or UpdateSource as the mode allows. Unbind undoes the source side only, so the same
 * binding can be bound again. An accessor holds a bare address, so it must be dropped together
 * with the object it was made from.
 */
#include "databinding/bindings/Binding.h"

#include "databinding/bindables/INotifyPropertyChanged.h"
#include "databinding/bindings/BindingLog.h"
#include "databinding/bindings/BindingPaths.h"
#include "databinding/checking/BindingChecker.h"
#include "databinding/conversion/ValueConverterProvider.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

using BindingUtility::GetBindingObject;
using BindingUtility::GetPropertyName;

namespace {

/// Whether a notification is about that property. Names are too short to be worth a call into the library.
bool Concerns(std::string_view announced, std::string_view watched) {
    // An empty name stands for every property. Otherwise the lengths must match before any
    // characters are compared, so "Gold" never matches "Golden".
    return announced.empty() || (announced.size() == watched.size() &&
                                 std::equal(announced.begin(), announced.end(), watched.begin(), std::equal_to()));
}

} // namespace

Binding::Binding(std::string sourcePath, const Handle<Object>& target, std::string_view targetPath, BindingMode mode,
                 ConversionMode conversionMode, std::shared_ptr<IValueConverter> converter) {
    // Resolved ahead of the checks because one of them needs the property. A null target or empty
    // path is skipped here and gets its own message below; an absent object on the way gives a
    // null holder and thus an invalid target path.
    const Value holder = target && !targetPath.empty() ? GetBindingObject(Box(target.Get()), targetPath) : Value();
    const auto property =
        holder.AsObject() ? PropertyAccessor::Find(holder, GetPropertyName(targetPath)) : PropertyAccessor();
    if (!target) {
        _fault = "target is null";
    } else if (sourcePath.empty()) {
        _fault = "sourcePath is null";
    } else if (targetPath.empty()) {
        _fault = "targetPath is null";
    } else if (!property) {
        _fault = Format("Invalid target path {0}", targetPath);
    } else if (conversionMode == ConversionMode::Parameter && !converter) {
        _fault = "Converter is null";
    }
    // Returning now leaves _targetProperty empty, which is what IsConfigured tests and why Bind
    // later does nothing.
    if (!_fault.empty()) {
        LogFault(_fault, target.Get());
        return;
    }

    _mode = mode;
    // Must come before the path is moved from on the next line.
    _sourcePropertyName = GetPropertyName(sourcePath);
    _sourcePath = std::move(sourcePath);
    // What is kept is the object that holds the last property: for "Style.Color" that is the Style
    // object, with "Color" as _targetPath.
    _target = holder.AsObject();
    _targetPath = GetPropertyName(targetPath);
    _targetProperty = property;
    _converter = conversionMode == ConversionMode::Parameter ? std::move(converter) : nullptr;
    _flags = conversionMode == ConversionMode::Automatic ? AutoMatchConverter : None;
}

void Binding::Bind(const Value& source) {
    if (!source) {
        throw ArgumentNullError("source is null");
    }
    if (!IsConfigured()) {
        return;
    }
    // Source() hands out a reference to _source, which Unbind clears. The copy lets a caller
    // rebind with that very reference.
    const Value root = source;
    Unbind();

    _source = GetBindingObject(root, _sourcePath);
    _sourceProperty = PropertyAccessor::Find(_source, _sourcePropertyName);
    if (!_sourceProperty) {
        // Either the path broke off at a null or the last property is unknown. The binding stays
        // unbound, but a later Bind may succeed.
        LogFault(_source ? Format("Invalid source path {0}", _sourcePath) : "bindingSource is null", _target.Get());
        _source = nullptr;
        return;
    }
    _sourceObject = _source.AsObject().get();
    Observe();
    // Matched after both property types are known and before InitValue, whose transfer already
    // needs it. Another source may have another type, so the match is repeated on each Bind.
    if (_flags & AutoMatchConverter) {
        _converter = ValueConverterProvider::Instance().MatchConverter(_sourceProperty.PropertyType(),
                                                                       _targetProperty.PropertyType());
    }
    InitValue();
}

void Binding::Observe() {
    // A source that cannot notify is still bound, but its later changes arrive only when
    // UpdateTarget is called.
    if (auto* source = dynamic_cast<INotifyPropertyChanged*>(_source.AsObject().get()); source && FeedsTarget()) {
        _sourceChanges = source->SubscribePropertyChanged(
            *this, [this](Object& sender, std::string_view name) { HandleSourcePropertyChanged(sender, name); });
    }
    if (const auto target = _target.As<INotifyPropertyChanged>(); target && FeedsSource()) {
        _targetChanges = target->SubscribePropertyChanged(
            *this, [this](Object&, std::string_view name) { OnTargetPropertyChanged(name); });
    }
}

void Binding::InitValue() {
    if (CheckMode()) {
        // In TwoWay mode the source wins at the start and overwrites what the target held.
        FeedsTarget() ? UpdateTarget() : UpdateSource();
    }
}

void Binding::Unbind() {
    if (!IsBound()) {
        return;
    }
    // Subscriptions end before the reset, so the default written there does not come back as a
    // change and reach the other side. The reset in turn needs the accessors, which are cleared
    // after it.
    _sourceChanges.Reset();
    _targetChanges.Reset();
    ResetValue();
    // A converter passed to the constructor stays for the next Bind; only a matched one is
    // dropped.
    if (_flags & AutoMatchConverter) {
        _converter = nullptr;
    }
    _sourceProperty = {};
    _sourceObject = nullptr;
    _source = nullptr;
}

void Binding::ResetValue() {
    if (!CheckMode()) {
        return;
    }
    if (FeedsTarget() && (_flags & ResetTargetValue) && _target) {
        // Writing null puts the property type's default in place, so the target does not go on
        // showing the old source's value.
        _targetProperty.SetValue(nullptr);
    }
    if (const Value held = _source; FeedsSource() && (_flags & ResetSourceValue) && held) {
        _sourceProperty.SetValue(nullptr);
    }
}

bool Binding::CheckMode() const {
    const bool isValid = FeedsTarget() || FeedsSource();
    if (!isValid) {
        Log::Error(Format("Invalid mode {0}", static_cast<int>(_mode)));
    }
    return isValid;
}

void Binding::HandleSourcePropertyChanged(const Object& sender, std::string_view propertyName) {
    // Senders are compared by address, so an equal but different object is refused with a warning.
    if (&sender != _sourceObject) {
        LogInvalidSender(sender);
    } else if (Concerns(propertyName, _sourcePropertyName)) {
        UpdateTarget();
    }
}

void Binding::OnTargetPropertyChanged(std::string_view propertyName) {
    if (Concerns(propertyName, _targetPath)) {
        UpdateSource();
    }
}

bool Binding::CanUpdate() const {
    // Being unbound is logged, whereas a target that is gone just stops the update quietly.
    if (!IsBound()) {
        Log::Warning("Unbound");
    }
    return IsBound() && _target;
}

void Binding::UpdateTarget() {
    if (!CanUpdate()) {
        return;
    }
    // Kept aside, because the target's setter may unbind this binding.
    const Type& sourceType = _sourceProperty.PropertyType();
    Value value = _sourceProperty.GetValue();
    if (_converter) {
        value = _converter->Convert(value, _targetProperty.PropertyType());
    }
    try {
        _targetProperty.SetValue(value);
    } catch (const std::exception&) {
        LogFailedWrite("Failed to set value to target. sourceType={0}, targetType={1}, exception={2}", sourceType);
    }
}

// The mode is not consulted, so a binder can push an edit even through a OneWay binding.
void Binding::UpdateSource() {
    if (!CanUpdate()) {
        return;
    }
    // These copies outlast a source setter that unbinds this binding and so clears both members.
    const Value held = _source;
    const PropertyAccessor sourceProperty = _sourceProperty;
    Value value = _targetProperty.GetValue();
    if (_converter) {
        value = _converter->ConvertBack(value, sourceProperty.PropertyType());
    }
    try {
        sourceProperty.SetValue(value);
    } catch (const std::exception&) {
        LogFailedWrite("Failed to set value to source. sourceType={0}, targetType={1}, exception={2}",
                       sourceProperty.PropertyType());
    }
}

void Binding::LogFailedWrite(std::string_view pattern, const Type& sourceType) const {
    // Works only when called from within a catch block, as elsewhere there is no current exception
    // to read.
    const std::string failure = MessageOf(std::current_exception());
    LogFault(Format(pattern, sourceType, _targetProperty.PropertyType(), failure), _target.Get());
}

void Binding::Check(const BindingChecker& checker) const {
    if (!IsConfigured()) {
        // Without a resolved target there are no types to compare, so the constructor's fault is
        // reported instead.
        checker.Report(_fault);
    } else if (const Type* sourceType = checker.TypeAt(_sourcePath); sourceType && !CanPass(*sourceType)) {
        checker.Report(Format("'{0}' is a {1}, which does not convert to {2}", _sourcePath, *sourceType,
                              _targetProperty.PropertyType()));
    }
}

bool Binding::CanPass(const Type& sourceType) const {
    const Type& targetType = _targetProperty.PropertyType();
    if (_flags & AutoMatchConverter) {
        return ValueConverterProvider::Instance().CanMatch(sourceType, targetType);
    }
    // A given converter is accepted without a test. Without one, either direction of assignment
    // will do, since a property declared with a base type may hold the derived object that the
    // target wants.
    return _converter || targetType.IsAssignableFrom(sourceType) || sourceType.IsAssignableFrom(targetType);
}

std::string Binding::ToString() const {
    return Format("{0} -> {1}", _sourcePath, _targetPath);
}

} // namespace Brindle::DataBinding
