/*
 * Supplies the load steps for the main story and the contacts' stories. Each service picks its own
 * section of the login data, parses it into a catalogue and wraps the collaborators in its own
 * kind of logic. The base class calls these steps at login and keeps the results.
 */
#include "story/missions/MissionsServices.h"

#include "story/missions/catalogue/StoriesConfigParsers.h"
#include "story/missions/rules/CampaignLogic.h"
#include "story/missions/rules/ContactsStoriesLogic.h"

namespace Duskmere {

std::optional<SimActionId> CampaignService::GetFirstActionId() const {
    return _campaignLogic->GetFirstActionId();
}

std::unique_ptr<MissionsData> CampaignService::LoadData(IRestrictionFactory& restrictionFactory,
                                                        ISimActionService& simActionService,
                                                        Handle<IMissionsDataService> missionsDataService,
                                                        const LoginDataEvent& login) {
    // The story type goes to the parser along with the section. The data service handle is moved
    // because this method has no further use for it.
    CampaignStoriesConfigParser parser(login.Section(JsonKeyMainStory), StoryType(), std::move(missionsDataService),
                                       simActionService, restrictionFactory);
    return parser.LoadMissions();
}

std::shared_ptr<MissionsLogic> CampaignService::CreateLogic(MissionsLogic::Collaborators collaborators) {
    auto logic = std::make_shared<CampaignLogic>(std::move(collaborators));
    // The base class sees only MissionsLogic, so the typed handle is kept here for
    // GetFirstActionId, which asks for something that the common queries do not offer.
    _campaignLogic = logic;
    return logic;
}

std::unique_ptr<MissionsData> ContactsStoriesService::LoadData(IRestrictionFactory& restrictionFactory,
                                                               ISimActionService& simActionService,
                                                               Handle<IMissionsDataService> missionsDataService,
                                                               const LoginDataEvent& login) {
    ContactStoriesConfigParser parser(login.Section(JsonKeyContactStories), StoryType(), std::move(missionsDataService),
                                      simActionService, restrictionFactory);
    return parser.LoadMissions();
}

std::shared_ptr<MissionsLogic> ContactsStoriesService::CreateLogic(MissionsLogic::Collaborators collaborators) {
    // No typed handle is kept, as this service adds no queries of its own.
    return std::make_shared<ContactsStoriesLogic>(std::move(collaborators));
}

} // namespace Duskmere
