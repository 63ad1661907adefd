#pragma once

#include "databinding/collections/ObservableList.h"
#include "databinding/contexts/IDataContext.h"
#include "foundation/game/ids/WorldIds.h"
#include "platform/narrative/flow/Flowchart.h"
#include "story/telling/NarrativeStoryInfo.h"
#include "ui/Namespaces.h"

#include <deque>

namespace Platform {
class AssetLibrary;
class Instantiator;
} // namespace Platform

namespace Tolvane::EventBus::Domain {
class IEventBus;
}

namespace Duskmere {

class IGenericMessagePopupQueue;
class INarrativeMissionLoader;
class INarrativePrerequisite;
class IScreensNavigationService;
class MenuDialog;
class TaleflowStoryTellerViewModel;

/// Loads the story that the view model on its node names, sets its stage, runs it and closes it.
class NarrativeBinder final : public Component {
public:
    using SkillList = ObservableList<std::shared_ptr<MenuSkillInfo>>;

    static constexpr char CharactersContainerPath[] = "Narrative/Characters";
    static constexpr char BackgroundCanvasPath[] = "Narrative/Canvas";
    static constexpr char StartFlowchartPath[] = "StartFlowchart";
    static constexpr char SkillsInfoPath[] = "SkillsInfo";

    static void Describe(TypeBuilder<NarrativeBinder>& type);

    void Initialize();
    /// Throws what kept the story that was last set from loading: its script, a character it names, its stage or its
    /// canvas. Then there is no story, and nothing of it shows.
    void RethrowLoadFailure() const;
    void PlayBlock(std::string_view blockName);
    /// Stops the script and tells whoever asked for the story. The stage stays until its scene goes.
    void CloseNarrative(bool aborted);

    template <class T>
    T& CreateVariable(std::string name) {
        const auto variable = std::make_shared<T>();
        variable->Key = std::move(name);
        _flowchart->AddVariable(variable);
        return *variable;
    }
    template <class T, class V>
    T& CreateVariable(std::string name, V value) {
        T& variable = CreateVariable<T>(std::move(name));
        variable.Set(std::move(value));
        return variable;
    }

    /// Empty while no story is loaded.
    const Handle<Flowchart>& GetFlowchart() const { return _flowchart; }
    TaleflowStoryTellerViewModel& ViewModel() const;
    /// Null unless the story is an activity's.
    const SimActionData* Action() const;
    /// Without a name when the story has no battle.
    Duskmere::BattleId BattleId() const;
    int EnergyCost() const;

    /// For a part that fails: the player is told that the story broke off, and it ends as if they had left it once
    /// they have read why. The cause was logged where it arose.
    void GiveUpStory(const std::exception_ptr& failure);

private:
    void OnDestroy() override;

    void SetNarrativeStoryInfo(std::shared_ptr<NarrativeStoryInfo> info);
    void SetStartFlowChart(bool start);
    void SetSkillsInfo(const std::shared_ptr<SkillList>& skills);

    void Bind(const std::string& path, std::string_view property);
    void LoadNarrative();
    void UnloadNarrative();
    Node& LoadScript();
    void LoadStage();
    void CloseShopPopup();
    void ExecutePrerequisites();
    /// The menu that the script's first option names; empty when it names none.
    Handle<MenuDialog> ScriptMenu() const;

    std::string _path = "NarrativeInfo";
    Injected<INarrativeMissionLoader> _missionLoader;
    Injected<Instantiator> _instantiator;
    Injected<IScreensNavigationService> _navigationService;
    Injected<AssetLibrary> _assets;
    Injected<IGenericMessagePopupQueue> _messages;
    Injected<IEventBus> _eventBus;

    BindingList _bindings;
    Handle<IDataContext> _dataContext;
    std::shared_ptr<NarrativeStoryInfo> _narrativeStoryInfo;
    std::vector<std::shared_ptr<INarrativePrerequisite>> _prerequisites;
    std::deque<std::shared_ptr<INarrativePrerequisite>> _prerequisitesToExecute;
    Handle<Node> _script;
    Handle<Flowchart> _flowchart;
    bool _hasShopPopup = false;
    std::exception_ptr _loadFailure;
    bool _givingUp = false;
};

} // namespace Duskmere
