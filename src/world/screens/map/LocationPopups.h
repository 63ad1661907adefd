/*
 * Declares the view models behind the popups of an open and of a closed place. Their public
 * properties are what a view binds to, and the private methods fill them from injected services
 * once the screen starts. In the open popup all cards go through AddCard, whether they come from a
 * story or from the place's activities.
 */
#pragma once

#include "characters/tags/views/TagBindable.h"
#include "foundation/game/restrictions/IRestriction.h"
#include "ui/screens/ViewModelBase.h"
#include "world/screens/actions/SimActionCardBindable.h"

namespace Duskmere {

class ICampaignService;
class ICharactersService;
class IContactsStoriesService;
class IMissionsService;
class ISimActionService;
class MissionData;

/// What can be played at a place: the stories' next steps, and then every repeatable activity.
class InsideLocationPopupViewModel final : public ViewModelBase {
public:
    // The type is qualified because the member has the same name and hides it inside the class.
    Property<Duskmere::LocationId> LocationId{this, "LocationId"};
    Property<std::string> LocationName{this, "LocationName"};
    ListProperty<std::shared_ptr<TagBindable>> Tags{this, "Tags"};
    // Holds the cards in the order they were added; OnDestroy disposes of each.
    ListProperty<std::shared_ptr<SimActionCardBindable>> SimActions{this, "SimActions"};

    static void Describe(TypeBuilder<InsideLocationPopupViewModel>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    void AddStoryActions();
    // Takes the story service as a parameter, so that campaign and contact missions share one
    // path.
    void AddStepsOf(const MissionData& mission, const IMissionsService& story);
    void AddActivity(const Handle<const SimActionData>& activity);
    SimActionCardBindable& AddCard(const Handle<const SimActionData>& action, const std::string& progress);

    // The command can run only while the card's restrictions are fulfilled.
    std::shared_ptr<ICommand> PlayCommand(SimActionCardBindable& card);
    Task<> Play(SimActionId actionId);

    Injected<Container> _container;
    Injected<IMapService> _mapService;
    Injected<ICampaignService> _campaignService;
    Injected<IContactsStoriesService> _contactsStoriesService;
    Injected<IScreensNavigationService> _screensNavigationService;
    Injected<ICharactersService> _charactersService;
    Injected<ISimActionService> _simActionService;
    Injected<ITagsService> _tagsService;
};

/// Says what keeps a place closed.
class InsideLockedLocationPopupViewModel final : public ViewModelBase {
public:
    Property<Duskmere::LocationId> LocationId{this, "LocationId"};
    Property<std::string> LocationName{this, "LocationName"};
    // Stays null when the place is unknown or has no restrictions.
    Property<std::shared_ptr<IRestriction>> Restriction{this, "Restriction"};

    static void Describe(TypeBuilder<InsideLockedLocationPopupViewModel>& type);

    /// Empty without a restriction.
    std::string RestrictionType() const { return Restriction ? Restriction->RestrictionType() : ""; }

private:
    void OnStart() override;

    Injected<IMapService> _mapService;
};

} // namespace Duskmere
