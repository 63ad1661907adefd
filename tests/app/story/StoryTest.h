/*
 * Lets a test start a story from the hub of a full game, with the terms skipped and a temporary
 * folder added to the asset folders. Assets are replaced first; Begin then opens the hub, plays
 * the action and leaves its story running for the test to drive with Play. StoriesCompleted goes
 * up only when the action calls back, so it stays 0 for a story that is aborted.
 */
#pragma once

#include "characters/inventory/IInventoryService.h"
#include "platform/device/Files.h"
#include "platform/scene/SceneManager.h"
#include "story/telling/NarrativeBinder.h"
#include "story/telling/TaleflowStoryTellerViewModel.h"
#include "story/telling/dialogs/MenuDialog.h"
#include "story/telling/dialogs/SayDialog.h"
#include "support/app/GameTest.h"
#include "world/actions/ISimActionService.h"
#include "world/actions/SimActionData.h"

namespace Duskmere::Testing {

/// The whole game, in which any activity's story can be started from the hub.
class StoryTest : public GameTest {
protected:
    static constexpr char Nap[] = "GAction_Nap_Alone";

    StoryTest() {
        SkipTerms();
        std::filesystem::create_directories(Folder.Path() / "assets");
        Options.Host.AssetFolders.push_back(Folder.Path() / "assets");
    }

    /// For this test alone, and before the game opens.
    void ReplaceAsset(const std::string& path, std::string_view xml) {
        const std::filesystem::path file = Folder.Path() / "assets" / (path + ".xml");
        std::filesystem::create_directories(file.parent_path());
        WriteFileAtomically(file, xml);
    }

    void OpenHub() { Play("wait MainHubView\nabsent SplashCanvas"); }

    void Begin(std::string_view action) {
        OpenHub();
        auto& actions = Get<ISimActionService>();
        // The task is not awaited, because the story advances only as Play runs the game. Its
        // callback holds a pointer to the fixture.
        actions
            .PlaySimAction(actions.GetActionData(action)->ActionId, std::nullopt, ISimActionService::OwnEnergyCost,
                           [this] { ++StoriesCompleted; })
            .Forget();
        Play("run 0.2");
    }

    /// Plays a script of the test's own, in place of the nap's. `besides` are nodes below the flowchart.
    void Tell(std::string_view blocks, std::string_view besides = "") {
        // Written before Begin, which opens the game.
        ReplaceAsset(Format("Narrative/GrindingActions/{0}", Nap),
                     Format(R"(<Node name="Test"><Flowchart>{0}</Flowchart>{1}</Node>)", blocks, besides));
        Begin(Nap);
    }

    // Inactive components count too, since the teller is switched off during a battle. The result
    // is dereferenced unchecked, so the component must exist in the scene by now.
    template <class T>
    T& InScene() {
        return *Get<SceneManager>().FindComponent<T>(Inactive::Include);
    }
    TaleflowStoryTellerViewModel& Teller() { return InScene<TaleflowStoryTellerViewModel>(); }
    Flowchart& Script() { return *InScene<NarrativeBinder>().GetFlowchart(); }
    int Held(const char* resource) { return Get<IInventoryService>().GetResourceAmount(ResourceId(resource)); }
    void RunFrames(int count = 1) { OpenGame().GetSession().RunFrames(count); }

    int StoriesCompleted = 0;
};

} // namespace Duskmere::Testing
