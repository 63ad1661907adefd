/*
 * Tells reflection about the borough screen's data: its `IScreenData` base and its `AreaId` field.
 */
#include "world/screens/WorldScreenData.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void BoroughAreaScreenModelData::Describe(TypeBuilder<BoroughAreaScreenModelData>& type) {
    type.Base<IScreenData>();
    type.Fields<&BoroughAreaScreenModelData::AreaId>();
}

} // namespace Duskmere
