/*
 * Checks the switchboard that makes chosen operations fail on purpose. A plan is a line of text
 * with a seam, the number of an operation, an optional plus and an optional kind; it is parsed,
 * put in force and then asked about operation by operation. A plan stays in force as long as the
 * Subscription from InjectFault lives, which keeps the tests apart.
 */
#include "platform/core/Errors.h"
#include "platform/core/Faults.h"
#include "support/platform/InjectedFault.h"

#include <gmock/gmock.h>

namespace Platform::Testing {
namespace {

using testing::HasSubstr;

TEST(Faults, APlanNamesTheSeamTheOperationAndTheKind) {
    struct Row {
        std::string_view Text;
        Faults::Seam Where;
        long long Operation;
        bool IsLasting;
        std::string_view Kind;
    };
    // The plus makes the fault last from that operation on. Without a kind the seam's own default
    // applies: "io" for files and the database, "unreadable" for assets.
    for (const Row& row : {
             Row{"files:3", Faults::Seam::Files, 3, false, "io"},
             Row{"files:3+:full", Faults::Seam::Files, 3, true, "full"},
             Row{"assets:1", Faults::Seam::Assets, 1, false, "unreadable"},
             Row{"http:12:truncated", Faults::Seam::Http, 12, false, "truncated"},
             Row{"database:0", Faults::Seam::Database, 0, false, "io"},
         }) {
        const Faults::Plan plan = Faults::ReadPlan(row.Text);
        EXPECT_EQ(plan.Where, row.Where) << row.Text;
        EXPECT_EQ(plan.Operation, row.Operation) << row.Text;
        EXPECT_EQ(plan.IsLasting, row.IsLasting) << row.Text;
        EXPECT_EQ(plan.Kind, row.Kind) << row.Text;
    }
    // Each message has to name what is wrong, and for an unknown kind also list the ones that the
    // seam accepts.
    for (const auto& [text, fault] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"files", "give SEAM:N"},
             {"disk:3", "'disk' is no seam"},
             {"files:-1", "no number"},
             {"files:3x", "no number"},
             {"http:3:busy", "'busy' is no way for http to fail: it is one of refused, truncated, offline"},
         }) {
        EXPECT_THAT([&] { Faults::ReadPlan(text); }, testing::ThrowsMessage<ArgumentError>(HasSubstr(fault))) << text;
    }
}

TEST(Faults, EachSeamCountsItsOwnOperationsAndFailsTheNthOnceOrFromThenOn) {
    const auto failures = [](std::string_view plan) {
        // The plan ends with this call, and the counts start afresh for the next one, or the 4
        // expected below would grow.
        const Subscription fault = InjectFault(plan);
        std::string seen;
        for (int operation = 0; operation < 4; ++operation) {
            seen += Faults::AssetFault("a") ? 'x' : '.';
            seen += Faults::ReplyFault("b") != Faults::HttpFault::None ? 'X' : '_';
        }
        // Assets are counted even when the plan names http.
        EXPECT_EQ(Faults::Counts()["assets"], 4);
        return seen;
    };
    // Each round asks about one asset and then one reply. Counting starts at 1, so assets:2 marks
    // only the second round, http:3+ the third and fourth, and http:0 none.
    EXPECT_EQ(failures("assets:2"), "._x_._._");
    EXPECT_EQ(failures("http:3+"), "._._.X.X");
    EXPECT_EQ(failures("http:0"), "._._._._");
}

TEST(Faults, OffNothingFailsAndNothingIsCounted) {
    {
        // This plan would fail each file operation from the first on; the end of the scope must
        // switch it off.
        const Subscription fault = InjectFault("files:1+");
    }
    EXPECT_FALSE(Faults::IsOn());
    EXPECT_EQ(Faults::FileFault(Faults::FileOperation::Read, "f"), 0);
    EXPECT_EQ(Faults::Counts()["files"], 0);
}

} // namespace
} // namespace Platform::Testing
