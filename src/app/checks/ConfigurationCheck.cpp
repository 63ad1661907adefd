/*
 * Loads the content folder the way the local backend does and reports each rule it breaks at the
 * row's own file and line.
 */
#include "app/checks/ConfigurationCheck.h"

#include "backend/Content.h"
#include "foundation/game/config/ConfigDescription.h"
#include "platform/assets/AssetCheck.h"

namespace Duskmere {

using namespace Platform;

namespace {

std::vector<TableFault> FindConfigurationFaults(const std::filesystem::path& contentFolder) {
    try {
        return Backend::Content::Load(contentFolder).Check(DescribeConfiguration());
    } catch (const ContentFaultsError& unreadable) {
        // Content too broken to load brings its faults in the exception, so both outcomes end in
        // the same list.
        return unreadable.Faults();
    }
}

} // namespace

void CheckConfiguration(AssetCheck& check, const std::filesystem::path& contentFolder) {
    for (const TableFault& fault : FindConfigurationFaults(contentFolder)) {
        check.Report({std::make_shared<std::string>(fault.File), fault.Line}, fault.What);
    }
}

} // namespace Duskmere
