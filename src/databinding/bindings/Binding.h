#pragma once

#include "databinding/bindings/IBinding.h"
#include "databinding/bindings/PropertyAccessor.h"
#include "databinding/conversion/IValueConverter.h"
#include "platform/core/Handle.h"
#include "platform/core/Subscription.h"

namespace Brindle::DataBinding {

/// Ties one property of a target to the property that a dotted path reaches in a source. Only the object that holds
/// that last property is observed. A fault in the arguments is logged, and leaves a binding that never binds.
class Binding final : public Object, public IBinding {
public:
    enum class BindingMode { OneWay, TwoWay, OneWayToSource };
    enum class ConversionMode { None, Parameter, Automatic };
    enum ControlFlags : unsigned { None = 0, AutoMatchConverter = 1, ResetSourceValue = 2, ResetTargetValue = 4 };

    Binding(std::string sourcePath, const Handle<Object>& target, std::string_view targetPath,
            BindingMode mode = BindingMode::OneWay, ConversionMode conversionMode = ConversionMode::Automatic,
            std::shared_ptr<IValueConverter> converter = nullptr);

    bool IsConfigured() const { return static_cast<bool>(_targetProperty); }

    unsigned Flags() const { return _flags; }
    void SetFlags(unsigned value) { _flags |= value; }
    void ClearFlags(unsigned value) { _flags &= ~value; }

    bool IsBound() const override { return static_cast<bool>(_sourceProperty); }
    const Value& Source() const override { return _source; }
    void Bind(const Value& source) override;
    void Unbind() override;
    void HandleSourcePropertyChanged(const Object& sender, std::string_view propertyName) override;
    void Check(const BindingChecker& checker) const override;

    /// A failure of the write is logged; one of the read or the converter reaches the caller.
    void UpdateTarget();
    void UpdateSource();

    std::string ToString() const override;

private:
    bool FeedsTarget() const { return _mode == BindingMode::OneWay || _mode == BindingMode::TwoWay; }
    bool FeedsSource() const { return _mode == BindingMode::TwoWay || _mode == BindingMode::OneWayToSource; }

    bool CanUpdate() const;
    bool CanPass(const Type& sourceType) const;
    bool CheckMode() const;
    void Observe();
    void InitValue();
    void ResetValue();
    void OnTargetPropertyChanged(std::string_view propertyName);
    void LogFailedWrite(std::string_view pattern, const Type& sourceType) const;

    Value _source;
    const Object* _sourceObject = nullptr;
    std::string _sourcePath;
    Handle<Object> _target;
    std::string _targetPath;
    std::string _sourcePropertyName;
    BindingMode _mode = BindingMode::OneWay;
    /// Why it is not configured.
    std::string _fault;
    unsigned _flags = None;
    std::shared_ptr<IValueConverter> _converter;
    PropertyAccessor _sourceProperty;
    PropertyAccessor _targetProperty;
    Subscription _sourceChanges;
    Subscription _targetChanges;
};

} // namespace Brindle::DataBinding
