/*
 * Defines the two concrete story services, which differ in their story type, login section, parser
 * and logic. Each joins the shared implementation to its own interface. Both sides inherit
 * IMissionsService virtually, so there is a single copy of it and the base class's overrides also
 * serve the narrower interface.
 */
#pragma once

#include "story/missions/BaseMissionsService.h"
#include "story/missions/ICampaignService.h"
#include "story/missions/IContactsStoriesService.h"

namespace Duskmere {

class CampaignLogic;

/// Serves the main story.
class CampaignService final : public BaseMissionsService, public ICampaignService {
public:
    // Selects this story's section of the login data in LoadData.
    static constexpr char JsonKeyMainStory[] = "MainStory";

    using BaseMissionsService::BaseMissionsService;

    // Used by the parser and by the base class's error message.
    Duskmere::StoryType StoryType() const override { return Duskmere::StoryType::MAIN; }
    std::optional<SimActionId> GetFirstActionId() const override;

private:
    std::unique_ptr<MissionsData> LoadData(IRestrictionFactory& restrictionFactory, ISimActionService& simActionService,
                                           Handle<IMissionsDataService> missionsDataService,
                                           const LoginDataEvent& login) override;
    std::shared_ptr<MissionsLogic> CreateLogic(MissionsLogic::Collaborators collaborators) override;

    // Refers to the same object as the base class's _logic; it is set in CreateLogic, at login.
    Handle<CampaignLogic> _campaignLogic;
};

/// Serves the contacts' stories.
class ContactsStoriesService final : public BaseMissionsService, public IContactsStoriesService {
public:
    static constexpr char JsonKeyContactStories[] = "ContactStories";

    using BaseMissionsService::BaseMissionsService;

    Duskmere::StoryType StoryType() const override { return Duskmere::StoryType::COMPANION; }

private:
    std::unique_ptr<MissionsData> LoadData(IRestrictionFactory& restrictionFactory, ISimActionService& simActionService,
                                           Handle<IMissionsDataService> missionsDataService,
                                           const LoginDataEvent& login) override;
    std::shared_ptr<MissionsLogic> CreateLogic(MissionsLogic::Collaborators collaborators) override;
};

} // namespace Duskmere
