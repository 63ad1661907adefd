#pragma once

#include "../city/CityTest.h"
#include "characters/catalogue/ICharactersService.h"
#include "platform/device/Files.h"
#include "platform/scene/SceneManager.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/actions/ISimActionService.h"

namespace Duskmere::Testing {

/// The whole game, for the screens about contacts and the popups that lead to an activity.
class ContactsTest : public CityTest {
protected:
    static inline const LocationId Park{"Borough1_Area1_Park"};

    /// Gives the new player a record of the contact: Quenna's with the contact's own base stats, and these changes.
    /// Level 0 is not owned.
    void SetContact(const std::string& id, const Json& changes = Json::object()) {
        Json stats = Json::object();
        EditContent("config/Characters.json", [&](Json& rows) {
            for (const Json& row : rows) {
                for (const auto& [key, value] : row.items()) {
                    if (row["_CharacterID"] == id && key.find("_BaseStat_") != std::string::npos) {
                        stats[key.substr(key.rfind('_') + 1)] = {{"Amount", value}};
                    }
                }
            }
        });
        EditContent("new-player.json", [&](Json& player) {
            Json& characters = player["CharacterServiceUserData"];
            Json record = characters["Quenna"];
            record["m_Stats"] = stats;
            record.update(changes);
            characters[id] = record;
        });
    }

    /// The picnic waits for the scene in which Quenna and the heroine become friends; this opens it from the start.
    void OpenThePicnic() {
        EditContent("config/GrindingActions.json", [](Json& rows) {
            for (Json& row : rows) {
                if (row["_GActionID"] == "GAction_Picnic_Invite") {
                    row.erase("_GAUnlockedBy");
                }
            }
        });
    }

    void EditActivity(const std::string& id, const Json& changes) {
        EditContent("config/GrindingActions.json", [&](Json& rows) {
            for (Json& row : rows) {
                if (row["_GActionID"] == id) {
                    row.update(changes);
                }
            }
        });
    }

    /// A template of the test's own, before the game opens.
    void AddPopup(const std::string& id, std::string_view xml) {
        const auto popups = Folder.Path() / "assets/UI/Popups";
        std::filesystem::create_directories(popups);
        WriteFileAtomically(popups / (id + ".xml"), xml);
        Options.Host.AssetFolders.push_back(Folder.Path() / "assets");
    }

    void OpenPopup(const std::string& id, ScreenDataPtr data) {
        OpenHub();
        Get<IScreensNavigationService>().PushPopup(id, false, ScreenEnterAnimationType::None, std::move(data));
        Play("run 0.2");
    }

    template <class ViewModel>
    ViewModel& Showing() {
        Play("run 0.1");
        return *Get<SceneManager>().FindComponent<ViewModel>();
    }

    ICharactersService& Characters() { return Get<ICharactersService>(); }
    Handle<const SimActionData> Action(std::string_view name) { return Get<ISimActionService>().GetActionData(name); }

    /// Reads the story to its end, and claims what it paid.
    void FinishActivity() { Play("wait SayDialog\nuntil FullRewardListView\ntap Continue\nabsent FullRewardListView"); }
    void Sleep() { Play("tap Sleep\ntap GoToSleep\nabsent GoToSleepPopup"); }
    void LogInAgain() {
        Close();
        OpenHub();
    }
};

} // namespace Duskmere::Testing
