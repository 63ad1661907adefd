#pragma once

#include "databinding/Namespaces.h"
#include "platform/reflection/Type.h"

namespace Brindle::DataBinding {

/// One described property of one object, looked up once. It does not hold the object.
class PropertyAccessor {
public:
    /// Empty.
    PropertyAccessor() = default;

    /// By exact name on the run-time type; empty when there is no such property. `owner` must outlive the accessor.
    static PropertyAccessor Find(const Value& owner, std::string_view propertyName);

    explicit operator bool() const { return _member != nullptr; }
    const Type& PropertyType() const { return *_propertyType; }

    /// A missing getter or setter is logged. Writing null writes the type's default.
    Value GetValue() const { return _getter ? _getter(_address) : ReportMissingGetter(); }
    void SetValue(const Value& value) const { _setter ? _setter(_address, value) : ReportMissingSetter(); }

private:
    Value ReportMissingGetter() const;
    void ReportMissingSetter() const;

    const Member* _member = nullptr;
    const Type* _propertyType = nullptr;
    decltype(Member::Read) _getter = nullptr;
    decltype(Member::Write) _setter = nullptr;
    void* _address = nullptr;
};

} // namespace Brindle::DataBinding
