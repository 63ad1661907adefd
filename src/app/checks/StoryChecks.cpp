/*
 * Walks the story tables of the configuration and requires a narrative template for each action
 * id, at a path built from the row's own ids.
 */
#include "app/checks/StoryChecks.h"

#include "app/checks/ContentCheck.h"
#include "platform/assets/Template.h"

namespace Duskmere {

using namespace Platform;

namespace {

void CheckMission(const ContentCheck& content, const ContentCheck::Row& mission, const std::string& folder) {
    // Keys count up from 1 and the first absent one ends the row: with _A1ID and _A3ID but no
    // _A2ID, only _A1ID is checked. A key with empty text does not end it.
    for (int number = 1; mission.Cells.contains(Format("_A{0}ID", number)); ++number) {
        content.RequireAsset<Template>(mission.At(Format("_A{0}ID", number)), folder + "/{0}");
    }
}

} // namespace

void CheckStoryScripts(const ContentCheck& content) {
    for (const auto& mission : content.Rows("MainStory")) {
        CheckMission(content, mission,
                     Format("Narrative/Missions/{0}/{1}/{2}", mission.At("_BookID").Text, mission.At("_ChapterID").Text,
                            mission.At("_MID").Text));
    }
    for (const auto& mission : content.Rows("ContactStories")) {
        CheckMission(content, mission, "Narrative/ContactStories/" + mission.At("_CharacterID").Text);
    }
    for (const auto& activity : content.Rows("GrindingActions")) {
        content.RequireAsset<Template>(activity.At("_GActionID"), "Narrative/GrindingActions/{0}");
    }
}

} // namespace Duskmere
