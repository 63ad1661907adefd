/*
 * Looks for story blocks and lines that no choice leads to, by playing the scripts of three asset
 * folders. Explore fills one set with block names and line ids, the plays take out what they
 * reach, and whatever remains fails the test. Load sets up a script and hands over the callback
 * that marks its end, and PlayToTheEnd runs frames until that mark is set.
 */
#include "app/story/StoryTest.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Random.h"
#include "platform/tasks/MainLoop.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "story/telling/commands/SayCommand.h"
#include "story/telling/commands/StartCombatCommand.h"
#include "story/telling/shop/ActionShopBindable.h"

namespace Duskmere::Testing {
namespace {

constexpr int MostPlays = 80;
// A script that never ends fails at this limit. Frames that Choose runs while it waits for a timer
// are not counted.
constexpr int MostFramesInAPlay = 10000;

/// Plays a script again and again, choosing at random, until every block has run and every line has been said.
class EveryBranch : public StoryTest {
protected:
    void Explore(const std::string& path) {
        SCOPED_TRACE(path);
        Load(path);
        if (!Script().GetCommands<StartCombatCommand>().empty()) {
            return;
        }
        ++ScriptsPlayed;
        for (const auto& block : Script().Blocks()) {
            _unreached.insert(block->Name());
        }
        for (const auto& line : Script().GetCommands<SayCommand>()) {
            _unreached.insert(line->GetStringId());
        }
        for (int play = 0; play < MostPlays && !_unreached.empty(); ++play) {
            ASSERT_TRUE(PlayToTheEnd());
            Load(path);
        }
        // Emptying the set here keeps one script's leftovers from counting against the next.
        EXPECT_THAT(std::exchange(_unreached, {}), testing::IsEmpty());
    }

    int ScriptsPlayed = 0;

private:
    /// An activity's script is played as that activity, because its shop keeps count by activity.
    void Load(const std::string& path) {
        SayDialog::ActiveSayDialog->Clear();
        // Holds the script back once it is set up, so that Explore can list its blocks before
        // PlayToTheEnd lets it go.
        Teller().StartFlowchart = false;
        _hasEnded = false;
        // An aborted story does not count as ended, so its play runs into the frame limit and
        // fails.
        const auto onEnd = [this](bool aborted) { _hasEnded = !aborted; };
        if (path.starts_with("Narrative/GrindingActions/")) {
            // The id is what follows the last slash: "Narrative/GrindingActions/GAction_Nap_Alone"
            // gives "GAction_Nap_Alone".
            const auto action = Get<ISimActionService>().GetActionData(path.substr(path.rfind('/') + 1));
            Teller().SetupAction(nullptr, action.Lock(), onEnd, false);
        } else {
            Teller().SetupAction(path, onEnd, false);
        }
        RunFrames();
    }

    bool PlayToTheEnd() {
        Flowchart& script = Script();
        ActionShopBindable& shop = *Teller().ActionShop.Get();
        Teller().StartFlowchart = true;
        for (int frame = 0; frame < MostFramesInAPlay && !_hasEnded; ++frame) {
            ReadOn(script);
            Choose();
            if (shop.IsVisible) {
                (*shop.Choices)[_random.NextInt(0, shop.Choices->Count())]->OnTouchDone->Execute();
            }
            RunFrames();
        }
        // Counts are read after the play, because a block can start and finish between two looks
        // at the active commands.
        for (const auto& block : script.Blocks()) {
            if (block->ExecutionCount() > 0) {
                _unreached.erase(block->Name());
            }
        }
        return _hasEnded;
    }

    void ReadOn(const Flowchart& script) {
        for (const auto& block : script.Blocks()) {
            // The line is noted before it is tapped away below.
            if (const auto line = block->ActiveCommand().As<SayCommand>()) {
                _unreached.erase(line->GetStringId());
            }
        }
        SayDialog::ActiveSayDialog->GetWriter().OnNextLine();
    }

    /// Letting a timer run out is one of the choices.
    void Choose() {
        const Handle<MenuDialog> menu = MenuDialog::ActiveMenuDialog;
        if (!menu || !menu->IsActive()) {
            return;
        }
        std::vector<Handle<Button>> options = menu->CachedButtons();
        std::erase_if(options, [](const auto& button) { return !button->IsUsable(); });
        const int count = static_cast<int>(options.size());
        const bool isTimed = menu->CachedSlider()->GetNode().IsActiveSelf();
        // With three usable options and a timer the pick is from 0 to 3, and 3 stands for letting
        // the time run out.
        if (const int pick = _random.NextInt(0, count + (isTimed ? 1 : 0)); pick < count) {
            options[pick]->Click();
        }
        // Waits until the menu closes. Otherwise the next frame would choose again, and the timer
        // would hardly ever run out.
        while (isTimed && menu->IsActive()) {
            RunFrames();
        }
    }

    // The fixed seed makes the choices repeat from run to run.
    SeededRandom _random{1};
    std::set<std::string> _unreached;
    bool _hasEnded = false;
};

TEST_F(EveryBranch, OfEveryScriptWithoutABattlePlaysToItsEnd) {
    Begin(Nap);
    for (const char* currency : {"Coins", "Stardust"}) {
        Get<IInventoryService>().AddReward(ResourceReward(currency, 100000), true, {}, {}, {});
    }
    Get<MainLoop>().SetTimeScale(20);
    for (const AssetLibrary::Entry& entry : Get<AssetLibrary>().Entries()) {
        for (const char* folder : {"Narrative/Missions/", "Narrative/ContactStories/", "Narrative/GrindingActions/"}) {
            if (entry.Path.starts_with(folder)) {
                Explore(entry.Path);
            }
        }
    }
    // Catches a run that found no script in the folders or skipped them all for their battles.
    EXPECT_GT(ScriptsPlayed, 0);
}

} // namespace
} // namespace Duskmere::Testing
