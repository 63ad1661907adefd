/*
 * Looks up a property once and keeps its functions with the owner's address, so that later reads
 * and writes need no search.
 */
#include "databinding/bindings/PropertyAccessor.h"

#include "platform/core/Log.h"

namespace Brindle::DataBinding {

PropertyAccessor PropertyAccessor::Find(const Value& owner, std::string_view propertyName) {
    PropertyAccessor accessor;
    if (const Member* member = owner ? owner.GetType()->FindProperty(propertyName) : nullptr) {
        accessor._member = member;
        accessor._propertyType = &member->ValueType();
        accessor._getter = member->Read;
        accessor._setter = member->Write;
        // The member may be declared on a base type, so the address is taken as that type and not
        // as the run-time one.
        accessor._address = owner.RequireAddressAs(*member->Owner);
    }
    return accessor;
}

Value PropertyAccessor::ReportMissingGetter() const {
    // Needs a found member to name, so callers test the accessor before reading through it.
    Log::Info(Format("Property {0}.{1} has no getter", *_member->Owner, _member->Name));
    return {};
}

void PropertyAccessor::ReportMissingSetter() const {
    Log::Info(Format("Property {0}.{1} has no setter", *_member->Owner, _member->Name));
}

} // namespace Brindle::DataBinding
