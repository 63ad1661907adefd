/*
 * Gathers the faults of the assets and of the served content into one list. A single AssetCheck is
 * passed through all the checks and collects what they report, first for the assets alone, then
 * for the content that refers to them, and last for the configuration.
 */
#include "app/checks/AssetFaults.h"

#include "app/checks/BattleChecks.h"
#include "app/checks/CharacterChecks.h"
#include "app/checks/CodeChecks.h"
#include "app/checks/ConfigurationCheck.h"
#include "app/checks/ContentCheck.h"
#include "app/checks/StoryChecks.h"
#include "app/host/Game.h"

namespace Duskmere {

using namespace Platform;

namespace {

using ContentRule = void (*)(const ContentCheck&);

/// What the content implies. Each rule reports its own faults; whatever one still throws costs only that rule.
constexpr ContentRule ContentRules[] = {CheckCharacterAssets, CheckClothesAssets, CheckStoryScripts, CheckBattleAssets};

} // namespace

std::vector<std::string> FindAssetFaults(Game& game, const HostOptions& options) {
    AssetCheck assets(game.GetEngine().Assets(), game.GetEngine().Types());
    CheckThemes(assets);
    assets.CheckAllAssets();
    CheckScreensOpenedByName(assets);
    CheckTemplatesMadeByPath(assets);

    const ContentCheck content(assets, options.Content);
    // A rule that throws has no row to point at, so its failure is placed at the content folder as
    // a whole.
    const SourceLocation contentFolder{std::make_shared<std::string>(options.Content.string()), 0};
    for (const ContentRule rule : ContentRules) {
        assets.ReportFailures(contentFolder, [&] { rule(content); });
    }
    CheckConfiguration(assets, options.Content);
    // Read last, since each check above adds to the same list.
    return assets.Faults();
}

} // namespace Duskmere
