#pragma once

#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/assets/AssetCheck.h"
#include "platform/scene/SceneContext.h"
#include "ui/screens/IScreenData.h"

namespace Duskmere {

/// What sets each tutorial off. In each list the first match counts; a lookup without one gives null.
class TutorialTriggersConfig final : public Asset, public ISelfChecking {
public:
    struct BaseTrigger {
        std::string TutorialToRun;
    };

    /// A finished action queues the tutorial for the player's return to the hub.
    struct SimActionTrigger : BaseTrigger {
        bool RunAfterClaimView = false;
        Duskmere::SimActionId SimActionId;
        /// What the hub opens over itself; an empty one leaves that as it was.
        std::string ViewId = GlobalStrings::Views::BoroughAreaView;
        ScreenDataPtr ScreenData;

        static void Describe(TypeBuilder<SimActionTrigger>& type);
    };

    struct BattleTrigger : BaseTrigger {
        enum class TriggerTime { TeamSelection, Battle };

        std::string BattleId;
        TriggerTime StartPoint = TriggerTime::TeamSelection;

        static void Describe(TypeBuilder<BattleTrigger>& type);
    };

    struct OpenedViewTrigger : BaseTrigger {
        std::string ViewId;

        static void Describe(TypeBuilder<OpenedViewTrigger>& type);
    };

    static void Describe(TypeBuilder<TutorialTriggersConfig>& type);

    /// Every view that a trigger opens or waits for has a template.
    void Check(AssetCheck& check) const override;

    const SimActionTrigger* GetTriggerForSimEvent(const SimActionId& simActionId) const;
    const BattleTrigger* GetTriggerForBattle(const BattleId& battleId) const;
    const OpenedViewTrigger* GetTriggerForView(const std::string& viewId) const;

protected:
    /// Refuses a trigger whose screen data the queue could not save. Taken up when its action finishes, such data would
    /// throw inside that action's event, before the action is marked done and saved.
    void OnEnable() override;

private:
    std::vector<SimActionTrigger> _simEventTriggers;
    std::vector<BattleTrigger> _battleTriggers;
    std::vector<OpenedViewTrigger> _openedViewTriggers;
};

using TriggerTime = TutorialTriggersConfig::BattleTrigger::TriggerTime;
void Describe(TypeBuilder<TriggerTime>& type);

class TutorialTriggersConfigInstaller final : public InstallerAsset {
public:
    static void Describe(TypeBuilder<TutorialTriggersConfigInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    std::shared_ptr<TutorialTriggersConfig> _config;
};

} // namespace Duskmere
