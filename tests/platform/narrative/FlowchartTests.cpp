/*
 * Runs small story scripts written as markup and checks the variables they leave behind. The
 * fixture registers the narrative types, wraps the given blocks in a flowchart with one integer
 * variable N and instantiates it; tests then start blocks by name and advance game time. Further
 * tests cover the script checker and the text helpers for tags and variations.
 */
#include "platform/narrative/NarrativeManager.h"
#include "platform/narrative/NarrativeTypes.h"
#include "platform/narrative/flow/Flowchart.h"
#include "platform/narrative/text/TaggedText.h"
#include "support/platform/EngineTest.h"

namespace Platform::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Flowcharts : public EngineTest {
protected:
    // The registration has to come before Load, which needs the types to turn the markup into
    // components.
    Flowcharts() { RegisterNarrativeTypes(Types()); }

    static std::string Script(std::string_view blocks) {
        // The blocks go in as an argument, not as part of the pattern, so a {$N} inside them is
        // left for the flowchart.
        return Format(R"(<Flowchart><IntegerVariable key="N"/>{0}</Flowchart>)", blocks);
    }
    void Load(std::string_view blocks) { Story = Instantiate(Script(blocks)).GetComponent<Flowchart>(); }
    IntegerVariable& N() { return Story->GetVariable<IntegerVariable>("N"); }

    Handle<Flowchart> Story;
};

TEST_F(Flowcharts, ConditionsNestAndACallLeavesItsBlock) {
    Load(R"(<Block name="Start">
              <If key="N" op="GreaterThan" value="0"/>
              <If key="N" op="Equals" value="1"/><SetVariable key="N" value="10"/>
              <Else/><SetVariable key="N" op="Add" value="{$N}"/><End/>
              <Else/><Call targetBlock="Other"/><End/>
              <SetVariable key="N" op="Add" value="100"/>
            </Block>
            <Block name="Other"><SetVariable key="N" op="Subtract" value="7"/></Block>)");
    // From 0 the outer If fails, and the skip must pass over the inner Else and End to reach the
    // outer Else; Other then gives 0 - 7 = -7, and the final 100 is not added because the call
    // left the block. From 1 the result is 10 + 100 = 110, from 3 it is 3 + 3 + 100 = 106.
    for (const auto& [before, after] : {std::pair{0, -7}, {1, 110}, {3, 106}}) {
        N().Set(before);
        Story->ExecuteBlock("Start");
        EXPECT_EQ(N().Get(), after);
    }
}

TEST_F(Flowcharts, AWaitingBlockSurvivesItsNodeBeingInactive) {
    Load(R"(<Block name="Start"><Wait duration="1"/><SetVariable key="N" value="1"/></Block>)");
    bool isComplete = false;
    Story->ExecuteBlock("Start", 0, [&] { isComplete = true; });
    Story->GetNode().SetActive(false);
    RunSeconds(2);
    // The one-second wait is long over, but an inactive node must not carry on; the block resumes
    // after SetActive(true) instead of being lost.
    EXPECT_EQ(N().Get(), 0);
    Story->GetNode().SetActive(true);
    RunFrames();
    EXPECT_EQ(N().Get(), 1);
    EXPECT_TRUE(isComplete);
}

TEST_F(Flowcharts, ALateContinueDoesNothingToAStoppedOrRestartedBlock) {
    Load(R"(<Block name="Start"><Wait duration="1"/><SetVariable key="N" op="Add" value="1"/></Block>)");
    Story->ExecuteBlock("Start");
    Story->StopAllBlocks();
    // Passes the moment, at 1 s, when the stopped block's wait would have ended.
    RunSeconds(1.5F);
    Story->ExecuteBlock("Start");
    RunSeconds(0.6F);
    // Restarts at 2.1 s a block whose wait would have ended at 2.5 s. At 2.7 s N must still be 0,
    // since the new wait runs until 3.1 s; at 3.3 s it is 1, so the command ran once only.
    Story->ExecuteBlock("Start");
    RunSeconds(0.6F);
    EXPECT_EQ(N().Get(), 0);
    RunSeconds(0.6F);
    EXPECT_EQ(N().Get(), 1);
}

TEST_F(Flowcharts, AFailingCommandStopsItsBlockAndIsReportedAndAMissingBlockIsLogged) {
    Load(R"(<Block name="Start"><SetVariable key="Lost" value="1"/><SetVariable key="N" value="1"/></Block>)");
    int failures = 0;
    Story->OnCommandFailed([&](const std::exception_ptr&) { ++failures; });
    bool isComplete = false;
    Story->ExecuteBlock("Start", 0, [&] { isComplete = true; });
    Story->ExecuteBlock("Nowhere");
    RunFrames(3);
    EXPECT_EQ(N().Get(), 0);
    EXPECT_FALSE(Story->HasExecutingBlocks());
    // A block that broke off does not count as complete, so its callback stays silent.
    EXPECT_FALSE(isComplete);
    // The missing block is only logged; it does not reach the handler for failed commands.
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre(HasSubstr("'Lost'"), HasSubstr("'Nowhere'")));
}

TEST_F(Flowcharts, SubstitutionNestsAndEndsOnAVariableThatNamesItself) {
    Load(R"(<StringVariable key="Count" value="{$N} cats"/><StringVariable key="Loop" value="x{$Loop}"/>)");
    // Count holds a variable itself, so its value is substituted again. Loop would go on for ever
    // and is cut off after five rounds, leaving five x and the name. Unknown names and an unclosed
    // brace stay as they are.
    EXPECT_EQ(Story->SubstituteVariables("{$Count}, {$Unknown}, {$Loop} {$"), "0 cats, {$Unknown}, xxxxx{$Loop} {$");
}

TEST_F(Flowcharts, TheCheckFindsAScriptsFaults) {
    const auto script = Assets().Parse(Script(R"(<Block name="Start"><Call/><Call targetBlock="Gone"/>
        <Wait duration="{$Lost}"/><SetVariable key="N" value="many"/><If key="N" value="1"/></Block>
        <Block name="Orphan"/>)"),
                                       "Faulty");
    AssetCheck check(Assets(), Types());
    check.CheckObject(*script);
    // The list is exact and ordered: the orphaned block comes first, then the faults of the
    // commands as they stand in the script. Nothing calls Start either, yet it is not reported.
    EXPECT_THAT(check.Faults(),
                ElementsAre(HasSubstr("Nothing calls the block 'Orphan'"), HasSubstr("No target block"),
                            HasSubstr("'Gone'"), HasSubstr("'Lost'"), HasSubstr("many"), HasSubstr("needs an End")));
}

TEST(StoryText, TagsBecomeStylesAndBreaks) {
    const TaggedText text = TaggedText::Parse("{b}Né{/b}{w=0.5}e{wi} {x}");
    EXPECT_EQ(text.RichText, "<b>Né</b>e {x}");
    ASSERT_EQ(text.Breaks.size(), 2U);
    // The position counts visible characters: N and é make 2, although é takes two bytes in UTF-8
    // and the tags stand around them.
    EXPECT_EQ(text.Breaks[0].Position, 2);
    EXPECT_EQ(text.Breaks[0].Seconds, 0.5F);
    EXPECT_TRUE(text.Breaks[1].WaitsForInput);
}

TEST(StoryText, ACaptionTakesItsNextFormEachTime) {
    TextVariations variations;
    // The last form repeats once the list is used up, and brackets without a bar, such as [sic],
    // are plain text.
    for (const char* expected : {"Knock [sic]", "Shout [sic]", "Shout [sic]"}) {
        EXPECT_EQ(variations.SelectVariations("[Knock|Shout] [sic]"), expected);
    }
}

} // namespace
} // namespace Platform::Testing
