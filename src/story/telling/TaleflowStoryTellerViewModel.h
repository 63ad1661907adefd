#pragma once

#include "story/telling/NarrativeStoryInfo.h"
#include "ui/scenes/SceneEntryPoints.h"
#include "ui/screens/ViewModelBase.h"

namespace Platform {
class NarrativeManager;
class Tweener;
} // namespace Platform

namespace Tolvane::EventBus::Domain {
class IEventBus;
}

namespace Duskmere {

class ActionShopBindable;
class CharactersControllerBindable;
class IActionShopService;
class IClothesService;
class NarrativeBinder;

/// The way into a story, and what its scene shows. A `NarrativeBinder` and a data context share its node.
class TaleflowStoryTellerViewModel final : public ViewModelBase, public IStoryTeller {
public:
    using MenuSkillInfo = Duskmere::MenuSkillInfo;

    ListProperty<std::shared_ptr<MenuSkillInfo>> SkillsInfo{this, "SkillsInfo"};
    Property<std::shared_ptr<CharactersControllerBindable>> Characters{this, "Characters"};
    Property<std::shared_ptr<NarrativeStoryInfo>> NarrativeInfo{this, "NarrativeInfo"};
    Property<Duskmere::LocationId> LocationId{this, "LocationId"};
    Property<float> LocationBackgroundPivot{this, "LocationBackgroundPivot"};
    /// Turning true starts the loaded story; it also shows and hides the menu that the script names.
    Property<bool> StartFlowchart{this, "StartFlowchart"};
    Property<Duskmere::EnvironmentId> EnvironmentId{this, "EnvironmentId"};
    Property<std::shared_ptr<ActionShopBindable>> ActionShop{this, "ActionShop"};

    static void Describe(TypeBuilder<TaleflowStoryTellerViewModel>& type);

    /// Loads the activity's story now, and announces and starts it when the frame has ended. Throws when it cannot
    /// load, and then neither.
    void SetupAction(std::shared_ptr<const MissionData> missionData, std::shared_ptr<const SimActionData> simActionData,
                     std::function<void(bool)> onPlayEnd, bool autoStart) override;
    /// Loads the script at that path, and starts it at once; throws when it cannot load.
    void SetupAction(std::string storyAsset, std::function<void(bool)> onPlayEnd, bool autoStart);
    /// The story is given up, as when one of its commands fails.
    void GiveUpOnFailedStart(const std::exception_ptr& failure) override;
    void SetupAvailableSkills(const std::vector<MenuSkillInfo>& skills);

    void PlayBlock(std::string_view blockName);
    void SetupLocation(const Duskmere::LocationId& locationId);
    void TransitionToScene(const std::string& scene);
    void TriggerFullScreenAnimation(const std::string& animation);
    void FinishStoryTelling(bool aborted);

    /// Without a name, unless the story is an activity's.
    Duskmere::SimActionId SimActionId() const;
    int EnergyCost() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Task<> StartAfterThisFrame(std::shared_ptr<const SimActionData> simActionData, bool autoStart);

    Injected<IClothesService> _clothesService;
    Injected<IEventBus> _eventBus;
    Injected<IActionShopService> _actionShopService;
    Injected<NarrativeManager> _narrativeManager;
    Injected<Tweener> _tweener;
    Handle<NarrativeBinder> _narrativeBinder;
};

} // namespace Duskmere
