/*
 * Describes the trigger lists to the type system, checks them, and answers lookups by action,
 * battle and view. OnEnable refuses screen data that the tutorial queue cannot save, and Check
 * loads the template of each view that the action and view triggers name. The installer binds the
 * configuration in the container.
 */
#include "meta/tutorial/triggers/TutorialTriggersConfig.h"

#include "meta/tutorial/triggers/TutorialUserData.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/container/Container.h"
#include "platform/reflection/TypeBuilder.h"
#include "ui/loading/ScreenPaths.h"

namespace Duskmere {

namespace {

// The result points into the list itself, so it holds only as long as the configuration and that
// list do. Key is deduced from both the field and the argument, so the two must have the same
// type.
template <class Trigger, class Key>
const Trigger* FirstWith(const std::vector<Trigger>& triggers, Key Trigger::* field, const Key& key) {
    const auto found = std::ranges::find(triggers, key, field);
    return found == triggers.end() ? nullptr : &*found;
}

} // namespace

void TutorialTriggersConfig::SimActionTrigger::Describe(TypeBuilder<SimActionTrigger>& type) {
    using Self = SimActionTrigger;
    // BaseTrigger describes nothing itself, so each kind of trigger lists the inherited
    // TutorialToRun among its own fields.
    type.Fields<&Self::TutorialToRun, &Self::RunAfterClaimView, &Self::SimActionId, &Self::ViewId, &Self::ScreenData>();
}

void Describe(TypeBuilder<TriggerTime>& type) {
    type.Values<TriggerTime::TeamSelection, TriggerTime::Battle>();
}

void TutorialTriggersConfig::BattleTrigger::Describe(TypeBuilder<BattleTrigger>& type) {
    type.Fields<&BattleTrigger::TutorialToRun, &BattleTrigger::BattleId, &BattleTrigger::StartPoint>();
}

void TutorialTriggersConfig::OpenedViewTrigger::Describe(TypeBuilder<OpenedViewTrigger>& type) {
    type.Fields<&OpenedViewTrigger::TutorialToRun, &OpenedViewTrigger::ViewId>();
}

void TutorialTriggersConfig::Describe(TypeBuilder<TutorialTriggersConfig>& type) {
    using Self = TutorialTriggersConfig;
    type.Base<Asset>();
    type.Fields<&Self::_simEventTriggers, &Self::_battleTriggers, &Self::_openedViewTriggers>();
}

void TutorialTriggersConfig::Check(AssetCheck& check) const {
    std::vector<std::string> views;
    for (const SimActionTrigger& trigger : _simEventTriggers) {
        views.push_back(trigger.ViewId);
    }
    for (const OpenedViewTrigger& trigger : _openedViewTriggers) {
        views.push_back(trigger.ViewId);
    }
    for (const std::string& view : views) {
        // An empty name means that the trigger opens no view, so there is nothing to load. Each
        // remaining name is loaded under its own ReportFailures call.
        if (!view.empty()) {
            check.ReportFailures(Origin(), [&] { check.Assets().Load<Template>(ViewTemplatePath(view)); });
        }
    }
}

void TutorialTriggersConfig::OnEnable() {
    for (const SimActionTrigger& trigger : _simEventTriggers) {
        if (trigger.ScreenData && !TutorialTriggerUserData::CanSave(*trigger.ScreenData)) {
            // The data's own origin gives the closest position for the error; data without a file
            // there falls back to the origin of the whole asset.
            const SourceLocation& where = trigger.ScreenData->Origin().File ? trigger.ScreenData->Origin() : Origin();
            throw AssetError(where,
                             Format("A trigger cannot open its view with a {0}: the tutorial queue cannot save one",
                                    trigger.ScreenData->GetType().Name()));
        }
    }
}

auto TutorialTriggersConfig::GetTriggerForSimEvent(const SimActionId& simActionId) const -> const SimActionTrigger* {
    return FirstWith(_simEventTriggers, &SimActionTrigger::SimActionId, simActionId);
}

auto TutorialTriggersConfig::GetTriggerForBattle(const BattleId& battleId) const -> const BattleTrigger* {
    // The triggers keep a battle as a plain string, so the id is compared by its name.
    return FirstWith(_battleTriggers, &BattleTrigger::BattleId, battleId.Name());
}

auto TutorialTriggersConfig::GetTriggerForView(const std::string& viewId) const -> const OpenedViewTrigger* {
    return FirstWith(_openedViewTriggers, &OpenedViewTrigger::ViewId, viewId);
}

void TutorialTriggersConfigInstaller::Describe(TypeBuilder<TutorialTriggersConfigInstaller>& type) {
    type.Base<InstallerAsset>();
    type.Fields<&TutorialTriggersConfigInstaller::_config>();
}

void TutorialTriggersConfigInstaller::InstallBindings(Container& container) {
    container.BindInstance(_config);
}

} // namespace Duskmere
