#include "app/checks/ScreenChecks.h"

#include "foundation/game/utils/GlobalStrings.h"
#include "platform/assets/AssetCheck.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "ui/loading/ScreenPaths.h"

#include <span>

namespace Duskmere {

using namespace Platform;

namespace {

/// Nothing names these screens but the code, so a missing one is told by the file it should be.
void RequireTemplates(AssetCheck& check, std::span<const char* const> ids, std::string (*pathOf)(std::string_view),
                      std::string_view kind) {
    for (const char* id : ids) {
        const std::string path = pathOf(id);
        const SourceLocation where{std::make_shared<std::string>(path + ".xml"), 1};
        // A file that cannot be read reports its own fault, the same that loading every file found.
        check.ReportFailures(where, [&] {
            if (!check.Assets().Exists<Template>(path)) {
                check.Report(
                    where, Format("There is no Template '{0}', which the game opens as the {1} '{2}'", path, kind, id));
            }
        });
    }
}

} // namespace

void CheckScreensOpenedByName(AssetCheck& check) {
    RequireTemplates(check, GlobalStrings::Views::All, ViewTemplatePath, "view");
    RequireTemplates(check, GlobalStrings::Popups::All, PopupTemplatePath, "popup");
    RequireTemplates(check, GlobalStrings::Toasts::All, ToastTemplatePath, "toast");
}

} // namespace Duskmere
