/*
 * Plays short scripts through the say dialog and the menu dialog, and checks the text, the
 * history, the options and the timers. A test hands its script to Tell, moves it on with Play,
 * whose text holds one step a line, and then reads the outcome through the fixture. Much of what
 * is checked depends on timing, so the seconds in the "run" steps belong to the checks.
 */
#include "app/story/StoryTest.h"
#include "platform/narrative/NarrativeManager.h"
#include "platform/narrative/dialogs/INarrativeLog.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/graphics/Label.h"
#include "story/telling/commands/SayCommand.h"

namespace Duskmere::Testing {
namespace {

using testing::ElementsAre;

class Dialogs : public StoryTest {
protected:
    // Needs an active dialog, as it goes straight through the handle; a test that expects none
    // asks ActiveSayDialog itself.
    SayDialog& Box() { return *SayDialog::ActiveSayDialog; }
    MenuDialog& Menu() { return *MenuDialog::ActiveMenuDialog; }
    INarrativeLog& History() { return *Get<NarrativeManager>().NarrativeLog; }

    std::vector<std::string> ShownOptions() {
        std::vector<std::string> captions;
        for (const auto& label : Menu().GetNode().GetComponentsInChildren<Label>()) {
            captions.push_back(label->Text());
        }
        return captions;
    }
};

TEST_F(Dialogs, ATapCompletesTheLineAndTheNextEndsIt) {
    Tell(R"(<Block name="Start"><Say character="Bram">A line that takes a good while to be written out.</Say>
            <Say character="Bram" extendPrevious="true">{wi}More.</Say></Block>)");
    const Writer& writer = Box().GetWriter();
    EXPECT_TRUE(writer.IsWriting() && !writer.IsWaitingForInput());
    Play("tap NextLine\nrun 0.05");
    EXPECT_TRUE(writer.IsWriting() && writer.IsWaitingForInput());
    // The line is written out but still waits for a tap, and it enters the history only once it
    // has ended.
    EXPECT_EQ(History().GetPrettyHistory(false), "\n ");

    Play("tap NextLine\nrun 1");
    // The first line has 49 characters. The second extends it but opens with {wi}, so nothing of
    // "More." shows before another tap.
    EXPECT_EQ(writer.TargetText->Revealed(), 49);
    Play("tap NextLine\nrun 1\ntap NextLine\nrun 0.5");
    EXPECT_THAT(Box().StoryText(), testing::EndsWith("written out.More."));
    EXPECT_FALSE(Box().GetNode().IsActiveSelf());
    EXPECT_EQ(History().GetPrettyHistory(true),
              "\n <b>Bram</b>\nA line that takes a good while to be written out.\n\n");
}

TEST_F(Dialogs, ALineWithoutASpeakerTakesTheDefaultColoursAndCountsItsPasses) {
    Tell(
        R"(<StringVariable key="Who" value="nobody"/>
            <Block name="Start"><Say showAlways="false" waitForClick="false">*It is* {$Who}.</Say></Block>)",
        R"(<CustomTag tagStartSymbol="*It" replaceTagStartWith="{i}It" tagEndSymbol="is*" replaceTagEndWith="is{/i}"/>)");
    // The custom tag turns "*It" into "{i}It" and "is*" into "is{/i}", and {$Who} gives "nobody".
    EXPECT_EQ(Box().StoryText(), "<i>It is</i> nobody.");
    EXPECT_EQ(Box().GetWriter().TargetText->GetColor(), Color::Black());
    EXPECT_EQ(Script().GetCommands<SayCommand>().front()->GetStringId(), "SAY.Test.0.");

    Play("run 1");
    // With showAlways="false" the line has used up its one pass, so this run writes nothing.
    // ResetCommands clears the count, and the run after it writes again.
    Script().ExecuteBlock("Start");
    EXPECT_FALSE(Box().GetWriter().IsWriting());
    Script().ResetCommands();
    Script().ExecuteBlock("Start");
    EXPECT_TRUE(Box().GetWriter().IsWriting());
}

TEST_F(Dialogs, APortraitNarrowsTheTextUntilALineHasNone) {
    Tell(R"(<Block name="Start"><Say character="Bram">One.</Say>
            <Say character="MainHeroine" portrait="Art/Icons/person">Two.</Say><Say character="Bram">Three.</Say></Block>)");
    // Measured during Bram's first line, which has no portrait. The portrait then moves the left
    // edge by more than 50 while the right edge stays where it was.
    const Rect whole = Box().StoryTextRectTrans()->ScreenBounds();
    Play("until Two.");
    const Rect narrowed = Box().StoryTextRectTrans()->ScreenBounds();
    EXPECT_GT(narrowed.X, whole.X + 50);
    EXPECT_NEAR(narrowed.Max().x, whole.Max().x, 0.1F);
    Play("until Three.");
    EXPECT_NEAR(Box().StoryTextRectTrans()->ScreenBounds().X, whole.X, 0.1F);
}

TEST_F(Dialogs, AFallbackDialogServesLineAfterLineAndGoesWithItsScene) {
    Tell(R"(<Block name="Start"/>
            <Block name="Talk"><Say character="Ilo">One.</Say><Say character="Ilo">Two.</Say><EndStory/></Block>)");
    // Start is empty, so the scene's own dialog goes before a line has used it, and Talk has to
    // get another.
    InScene<SayDialog>().GetNode().DestroyImmediate();
    Script().ExecuteBlock("Talk");
    Play("until Two.");
    // Hidden dialogs count too, so finding one after two lines means that the second line used the
    // first line's dialog again.
    EXPECT_EQ(Get<SceneManager>().FindComponents<SayDialog>(Inactive::Include).size(), 1U);
    Play("until FullRewardListView\nrun 0.2");
    EXPECT_FALSE(SayDialog::ActiveSayDialog);
}

TEST_F(Dialogs, TheHistoryComesBackFromItsJson) {
    Tell(R"(<Block name="Start"/>)");
    History().AddLine({"Ana", "Hello"});
    const std::string json = History().GetJsonHistory();
    // Parsing and dumping again takes the layout out of the comparison.
    EXPECT_EQ(Json::parse(json).dump(), R"({"entries":[{"name":"Ana","text":"Hello"}]})");
    History().Clear();
    History().LoadHistory(json);
    // Loading nothing is reported as an error but must leave the entries just loaded in place.
    History().LoadHistory(std::nullopt);
    Play("allow-error Failed to decode History save data item");
    EXPECT_EQ(History().GetJsonHistory(), json);
}

TEST_F(Dialogs, AHiddenOptionUsesUpAButtonAndAChoiceStopsTheTimer) {
    Tell(R"(<Block name="Start">
              <Menu targetBlock="Once" hideIfVisited="true">A</Menu><Menu targetBlock="Late" hideThisOption="true">B</Menu>
              <Menu targetBlock="Late" interactable="false">C</Menu><Menu targetBlock="Done">D</Menu>
              <Menu targetBlock="Late">E</Menu><MenuTimer durationOLD="3" targetBlock="Late"/>
            </Block>
            <Block name="Once"><Call targetBlock="Start"/></Block><Block name="Done"/><Block name="Late"/>)");
    // B is hidden yet takes the second button, so C is at index 2 and D answers to Option4. E is
    // not shown either.
    EXPECT_THAT(ShownOptions(), ElementsAre("A", "C", "D"));
    EXPECT_FALSE(Menu().CachedButtons()[2]->IsUsable());
    // Option1 is A, which leads back to Start and is then hidden as visited. The two runs add up
    // to 4 seconds, longer than the first timer's 3, so Late would have run had the choice not
    // stopped it.
    Play("run 2\ntap Option1\nrun 2");
    EXPECT_THAT(ShownOptions(), ElementsAre("C", "D"));
    Play("tap Option4\nrun 4");
    EXPECT_EQ(Script().FindBlock("Done")->ExecutionCount(), 1);
    EXPECT_EQ(Script().FindBlock("Late")->ExecutionCount(), 0);
}

TEST_F(Dialogs, AShuffleKeepsItsSeedAndClearingUndoesIt) {
    Tell(R"(<Block name="Start"><Menu targetBlock="Start">A</Menu><Menu targetBlock="Start">B</Menu>
              <Menu targetBlock="Start">C</Menu><Menu targetBlock="Start">D</Menu><MenuShuffle/></Block>)");
    const std::vector<std::string> order = ShownOptions();
    EXPECT_THAT(order, testing::Not(ElementsAre("A", "B", "C", "D")));
    Play("tap Option2\nrun 0.1");
    // The same seed gives the same order only if clearing has put the buttons back. Shuffling an
    // already shuffled row in the same way would give another order.
    EXPECT_EQ(ShownOptions(), order);
}

TEST_F(Dialogs, ClearingWithoutAMenuLetsTheBlockGoOn) {
    Tell(R"(<Block name="Start"><Menu targetBlock="Done">A</Menu><ClearMenu/><Menu targetBlock="Done">B</Menu></Block>
            <Block name="Done"/>)");
    // ClearMenu names no dialog, so A stays and the block goes on to add B.
    EXPECT_THAT(ShownOptions(), ElementsAre("A", "B"));
}

TEST_F(Dialogs, AScriptsOptionAndTimerRunItsFunctions) {
    struct Recorder final : Object, IScriptEnvironment {
        void RunFunction(const std::string& function) override { Calls.push_back(function); }
        std::vector<std::string> Calls;
    };
    const auto script = std::make_shared<Recorder>();
    Tell(R"(<Block name="Start"><MenuShuffle/></Block>)");
    Menu().AddOption("Knock", true, script, "knock");
    Play("tap Knock\nrun 0.1");
    // The timer is started and not waited for; the 1.2 seconds played next outlast its 1 second.
    Menu().ShowTimer(1, script, "late")().Forget();
    Play("run 1.2");
    EXPECT_THAT(script->Calls, ElementsAre("knock", "late"));
}

} // namespace
} // namespace Duskmere::Testing
