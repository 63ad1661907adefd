/*
 * Parses command lines with the host's options and checks which cutouts are accepted and what
 * insets they give.
 */
#include "app/host/CommandLine.h"
#include "app/host/HostOptions.h"
#include "platform/core/Format.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

namespace Duskmere::Testing {
namespace {

using Platform::Insets;

TEST(CommandLine, ACutoutTakesTheTopAndMayTakeTheBottom) {
    // Each call has its own parser and options, so no value carries over. The false tells CLI11
    // that the text does not begin with a program name.
    const auto cutout = [](const std::string& arguments) {
        CLI::App commandLine;
        HostOptions options;
        AddHostOptions(commandLine, options);
        commandLine.parse(arguments, false);
        return options.Cutout;
    };
    EXPECT_EQ(cutout(""), Insets{});
    EXPECT_EQ(cutout("--cutout 100"), (Insets{.Top = 100}));
    EXPECT_EQ(cutout("--cutout 100,60 --size 1080x2340"), (Insets{.Top = 100, .Bottom = 60}));
    // The quotes make the empty string an argument of its own.
    for (const char* wrong : {"", "100,", ",60", "-5", "1,2,3", "ten", "2.5", "9000"}) {
        EXPECT_THROW(cutout(Platform::Format("--cutout '{0}'", wrong)), CLI::ParseError) << wrong;
    }
}

} // namespace
} // namespace Duskmere::Testing
