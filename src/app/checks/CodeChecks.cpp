#include "app/checks/CodeChecks.h"

#include "app/loading/AssetsLoaderService.h"
#include "battle/scene/BattleBindable.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/assets/AssetCheck.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "story/telling/NarrativeBinder.h"
#include "ui/loading/ScreenPaths.h"
#include "ui/messages/GenericMessagePopupQueue.h"
#include "ui/screens/ViewModelBase.h"

#include <span>

namespace Duskmere {

using namespace Platform;

namespace {

/// Every template of the game may use their constants and styles; nothing names them but this.
constexpr const char* Themes[] = {"UI/Kit/Dusk.theme.xml", "Narrative/Story.theme.xml"};

/// Nothing but the code names these templates, so a missing one is told by the file that it should be.
void RequireTemplate(AssetCheck& check, const std::string& path, const std::string& use) {
    const SourceLocation where{std::make_shared<std::string>(path + ".xml"), 1};
    // A file that cannot be read reports its own fault, the same that loading every file found.
    check.ReportFailures(where, [&] {
        if (!check.Assets().Exists<Template>(path)) {
            check.Report(where, Format("There is no Template '{0}', which the game {1}", path, use));
        }
    });
}

/// A screen's view model sits on its template's root, where the screen stacks hand it its data.
void RequireViewModel(AssetCheck& check, const std::string& path, const std::string& use) {
    const SourceLocation where{std::make_shared<std::string>(path + ".xml"), 1};
    check.ReportFailures(where, [&] {
        if (!check.Assets().Exists<Template>(path)) {
            return;
        }
        const Node& root = check.Assets().Load<Template>(path)->Root();
        if (!root.GetComponent<ViewModelBase>()) {
            check.Report(root.Origin(), Format("{0} has no view model on its root, which the game {1}", path, use));
        }
    });
}

void RequireScreens(AssetCheck& check, std::span<const char* const> ids, std::string (*pathOf)(std::string_view),
                    std::string_view kind) {
    for (const char* id : ids) {
        const std::string use = Format("opens as the {0} '{1}'", kind, id);
        RequireTemplate(check, pathOf(id), use);
        RequireViewModel(check, pathOf(id), use);
    }
}

} // namespace

void CheckScreensOpenedByName(AssetCheck& check) {
    RequireScreens(check, GlobalStrings::Views::All, ViewTemplatePath, "view");
    RequireScreens(check, GlobalStrings::Popups::All, PopupTemplatePath, "popup");
    RequireScreens(check, GlobalStrings::Toasts::All, ToastTemplatePath, "toast");
}

void CheckThemes(AssetCheck& check) {
    for (const char* theme : Themes) {
        const std::string gone = Format("There is no theme '{0}', whose constants and styles the templates use", theme);
        const SourceLocation where{std::make_shared<std::string>(theme), 1};
        try {
            if (!check.Assets().ReadText(theme)) {
                check.Report(where, gone);
            }
        } catch (const AssetError& unreadable) {
            check.Report(where, Format("{0} ({1})", gone, unreadable.what()));
        }
    }
}

void CheckTemplatesMadeByPath(AssetCheck& check) {
    std::vector<std::string> paths = AssetsLoaderService::TemplatesMadeByPath();
    paths.insert(paths.end(), {GenericMessagePopupQueue::CanvasPath, NarrativeBinder::CharactersContainerPath,
                               NarrativeBinder::BackgroundCanvasPath, BattleBindable::CombatNarrative});
    for (const std::string& path : paths) {
        RequireTemplate(check, path, "makes by that path");
    }
}

} // namespace Duskmere
