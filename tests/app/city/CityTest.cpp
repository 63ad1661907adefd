/*
 * Prepares the saved data of a new player and reads back what the running game shows. The setters
 * only edit new-player.json, while the readers advance the game through Play before they look, so
 * calling one also moves time on.
 */
#include "CityTest.h"

#include "platform/render/text/RichText.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneManager.h"
#include "world/screens/map/LocationPopups.h"

namespace Duskmere::Testing {

void CityTest::CompleteMissions(int count) {
    const auto first = [](int number, Json all) {
        // The count must lie between 0 and 6, since a larger one would put this iterator past the
        // end of the list.
        all.erase(all.begin() + number, all.end());
        return all;
    };
    const auto id = [](const char* name) { return Json{{"Name", name}, {"StoryType", "Main"}}; };
    const Json missions = first(count, {"ThirteenOClock,Main", "MothsToAFlame,Main", "Overdue,Main",
                                        "DressedToSteal,Main", "PlatformThirteen,Main", "TheLastTrain,Main"});
    // Two missions end a chapter and the division rounds down: 3 missions give Chapter1 alone, 5
    // give Chapter1 and Chapter2.
    const Json chapters = first(count / 2, {id("Chapter1"), id("Chapter2"), id("Chapter3")});
    // The comparisons add up as 0 or 1 each: 4 or 5 missions end Bellringer, 6 end Terminus too.
    const Json books = first((count >= 4) + (count >= 6), {id("Bellringer"), id("Terminus")});
    EditContent("new-player.json", [&](Json& player) {
        // The position gives each entry its meaning: completed missions are at index 2, where a
        // story tab test appends another.
        player["MissionsUserDataService"] = Json::array({books, chapters, missions, "[]", ",Main"});
    });
}

void CityTest::SetEnergy(int amount) {
    EditContent("new-player.json", [amount](Json& player) {
        for (Json& resource : player["InventoryServiceUserData"]) {
            if (resource["Key"] == "Energy") {
                resource["Value"] = amount;
            }
        }
    });
}

std::vector<std::string> CityTest::Shown(const char* kind) {
    return Play("run 0.1\nstate")[kind].get<std::vector<std::string>>();
}

std::vector<std::string> CityTest::CardTitles() {
    Play("wait InsideLocationPopup\nrun 0.1");
    std::vector<std::string> titles;
    for (const auto& card : *Get<SceneManager>().FindComponent<InsideLocationPopupViewModel>()->SimActions) {
        titles.push_back(StripRichTags(card->Title.Get()));
    }
    return titles;
}

} // namespace Duskmere::Testing
