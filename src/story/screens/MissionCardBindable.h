#pragma once

#include "databinding/Bindables.h"
#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "ui/Namespaces.h"

namespace Duskmere {

class IMapService;
class IMissionsService;
class IScreensNavigationService;
class MainRewardIconBindable;
class MissionData;
class SimActionData;

/// A mission as the player sees it: what to do next, where and when, and a button that leads there.
class MissionCardBindable final : public BindableObject {
public:
    Property<Duskmere::MissionId> MissionId{this, "MissionId"};
    Property<std::string> Title{this, "Title"};
    Property<std::string> Description{this, "Description"};
    Property<bool> Available{this, "Available"};
    Property<bool> IsNew{this, "IsNew"};
    /// The number of the action to play next, from 1.
    Property<int> ActionsDone{this, "ActionsDone"};
    Property<int> ActionsCount{this, "ActionsCount"};
    Property<std::shared_ptr<MainRewardIconBindable>> MainReward{this, "MainReward"};
    Property<std::optional<TimeOfDay>> TimeSlot{this, "TimeSlot"};
    Property<bool> HasTimeSlot{this, "HasTimeSlot"};
    Property<Duskmere::StoryType> StoryType{this, "StoryType"};
    Property<bool> HasContactName{this, "HasContactName"};
    Property<std::string> ContactName{this, "ContactName"};
    CommandProperty OnButtonPressed{this, "OnButtonPressed"};
    Property<std::string> LocationName{this, "LocationName"};
    Property<Duskmere::LocationId> LocationId{this, "LocationId"};

    static void Describe(TypeBuilder<MissionCardBindable>& type);

    /// `missionsService` is that of the mission's own story.
    static std::shared_ptr<MissionCardBindable> FromMissionData(const IMissionsService& missionsService,
                                                                const Handle<IScreensNavigationService>& navigation,
                                                                const IMapService& mapService, const MissionData& data);

private:
    void SetActionsDone(const IMissionsService& missionsService);
    void ShowNextAction(const SimActionData& action, const IMapService& mapService);
    void SetOnButtonPressed(const Handle<IScreensNavigationService>& navigation);
};

/// One mission of a chapter, in the row that shows how many are done.
class MissionPinBindable final : public BindableObject {
public:
    static constexpr Color CompletedColor{1, 0, 0, 1};
    static constexpr Color NotCompletedColor{47 / 255.F, 47 / 255.F, 47 / 255.F, 1};

    explicit MissionPinBindable(bool completed) { CompletedAlpha = completed ? CompletedColor : NotCompletedColor; }

    Property<Color> CompletedAlpha{this, "CompletedAlpha"};

    static void Describe(TypeBuilder<MissionPinBindable>& type);

    bool IsCompleted() const { return CompletedAlpha == CompletedColor; }
};

/// The heading of one story's missions, in a list that shows several.
class MissionsListTitleBindableComponent final : public BindableObject {
public:
    static constexpr char NAME[] = "Title";

    explicit MissionsListTitleBindableComponent(std::string title) { Title = std::move(title); }

    Property<std::string> Title{this, "Title"};

    static void Describe(TypeBuilder<MissionsListTitleBindableComponent>& type);
};

} // namespace Duskmere
