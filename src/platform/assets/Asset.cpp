/*
 * Tells reflection the base classes, so a Template counts as an Asset and an Asset as an Object.
 */
#include "platform/assets/Asset.h"

#include "platform/assets/Template.h"
#include "platform/reflection/TypeBuilder.h"

namespace Platform {

void Asset::Describe(TypeBuilder<Asset>& type) {
    type.Base<Object>();
}

void Template::Describe(TypeBuilder<Template>& type) {
    type.Base<Asset>();
}

} // namespace Platform
