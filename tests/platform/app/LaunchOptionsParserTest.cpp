/*
 * Checks how a list of command-line arguments turns into launch options, a request for help, or an
 * error with a message. The tests go through one small helper that hands the list to the parser.
 * Accepted command lines are compared field by field, and the usage text is searched for the
 * options and driver commands it must name. Refused command lines sit in a table at the end, where
 * one parameterized test runs once for each row.
 */
#include "platform/app/LaunchOptionsParser.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

using namespace platform;
using Outcome = LaunchOptionsParser::Result::Outcome;

namespace {

// The list starts at the first option, with no program name in front. The vector lives only as
// long as this call, while the views in it point at string literals, which last for the whole run.
LaunchOptionsParser::Result parse(std::vector<std::string_view> arguments) {
    return LaunchOptionsParser::parse(arguments);
}

// Options that were not given stay empty optionals, which differ from empty strings. Clock and log
// level have no empty state, so their defaults are pinned here.
TEST(LaunchOptionsParserTest, NoArgumentsOpenAWindowOnTheRealClockWithNothingGiven) {
    auto result = parse({});
    ASSERT_EQ(result.outcome, Outcome::Run);
    EXPECT_FALSE(result.options.headless);
    EXPECT_FALSE(result.options.driver);
    EXPECT_EQ(result.options.clock, ClockKind::Real);
    EXPECT_FALSE(result.options.serviceUrl.has_value());
    EXPECT_FALSE(result.options.cdnUrl.has_value());
    EXPECT_FALSE(result.options.requestTag.has_value());
    EXPECT_FALSE(result.options.gameVersion.has_value());
    EXPECT_FALSE(result.options.edition.has_value());
    EXPECT_FALSE(result.options.dataDirectory.has_value());
    EXPECT_EQ(result.options.logLevel, LogLevel::Warning);
}

TEST(LaunchOptionsParserTest, TheDriverCommandLineFillsEveryField) {
    // Both spellings are mixed on purpose: a value may be the next argument or follow an equals
    // sign. The data directory holds a space and must arrive whole, since each argument is taken
    // as it stands. The manual clock is accepted here because --driver is given too.
    auto result =
        parse({"--headless", "--driver", "--clock", "manual", "--service", "http://127.0.0.1:8123",
               "--cdn=https://cdn.example/zado/", "--request-tag", "Halvor", "--game-version=1.14",
               "--edition=quorvpay", "--client-type", "mobile", "--game-type", "Zado", "--data-dir",
               "/tmp/zado data", "--log-level=debug"});
    // Stops the test on a refused line, so that the fields below are not compared for nothing, and
    // prints the parser's own message.
    ASSERT_EQ(result.outcome, Outcome::Run) << result.error;
    const LaunchOptions& options = result.options;
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.driver);
    EXPECT_EQ(options.clock, ClockKind::Manual);
    EXPECT_EQ(options.serviceUrl, "http://127.0.0.1:8123");
    EXPECT_EQ(options.cdnUrl, "https://cdn.example/zado/");
    EXPECT_EQ(options.requestTag, "Halvor");
    EXPECT_EQ(options.gameVersion, "1.14");
    EXPECT_EQ(options.edition, "quorvpay");
    EXPECT_EQ(options.clientType, "mobile");
    EXPECT_EQ(options.gameType, "Zado");
    EXPECT_EQ(options.dataDirectory, "/tmp/zado data");
    EXPECT_EQ(options.logLevel, LogLevel::Debug);
}

TEST(LaunchOptionsParserTest, AnEmptyEditionIsKeptApartFromNoEdition) {
    auto result = parse({"--edition", ""});
    ASSERT_EQ(result.outcome, Outcome::Run) << result.error;
    // An optional without a value does not equal "", so this fails if the parser treats an empty
    // edition as one not given.
    EXPECT_EQ(result.options.edition, "");
    result = parse({"--edition="});
    ASSERT_EQ(result.outcome, Outcome::Run) << result.error;
    EXPECT_EQ(result.options.edition, "");
}

TEST(LaunchOptionsParserTest, HelpWinsOverEverythingElse) {
    // An unknown option alone gives an error, yet here the outcome is help although --bogus stands
    // on the same line.
    EXPECT_EQ(parse({"--headless", "--help", "--bogus"}).outcome, Outcome::ShowHelp);
    EXPECT_EQ(parse({"-h"}).outcome, Outcome::ShowHelp);
    for (const char* option :
         {"--service URL", "--cdn URL", "--request-tag TAG", "--game-version VERSION"}) {
        EXPECT_NE(LaunchOptionsParser::usage().find(option), std::string::npos) << option;
    }
}

TEST(LaunchOptionsParserTest, HelpShowsEveryDriverCommandWithItsFields) {
    const std::string usage = LaunchOptionsParser::usage();
    // Raw strings keep the JSON quotes readable. Entries written as a whole object pin the fields
    // as well, while the shorter ones pin only the command's name.
    for (const char* command :
         {R"({"cmd":"tap","name":N})", R"("cmd":"drag")", R"("cmd":"type")",
          R"({"cmd":"key","key":"Enter"|"Back"|"Backspace"})", R"({"cmd":"advance","ms":MS})",
          R"("cmd":"run")", R"("cmd":"dump")", R"("cmd":"lines")", R"("cmd":"screenshot")",
          R"({"cmd":"waitText","text":T,"timeoutMs":MS})", R"("cmd":"speaker")",
          R"("cmd":"quit")"}) {
        EXPECT_NE(usage.find(command), std::string::npos) << command;
    }
}

// One command line that must be refused, with a piece of the message it must give. Only that piece
// is searched for, so the wording around it may change.
struct RefusedCase {
    std::vector<std::string_view> arguments;
    std::string_view messagePart;
};

class RefusedCommandLine : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCommandLine, GivesAClearMessage) {
    auto result = parse(GetParam().arguments);
    ASSERT_EQ(result.outcome, Outcome::Error);
    EXPECT_NE(result.error.find(GetParam().messagePart), std::string::npos) << result.error;
}

// The rows cover unknown options, missing values and values of the wrong form. With --edition
// followed by --headless, the second option is not swallowed as the edition. An empty tag, version
// or directory is refused, unlike an empty edition. The "slow" clock comes with --driver so that
// the value itself is at fault, while "manual" is a good value refused for want of --driver.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLine,
    ::testing::Values(RefusedCase{{"--bogus"}, "unknown option \"--bogus\""},
                      RefusedCase{{"headless"}, "unknown option \"headless\""},
                      RefusedCase{{"--headless=yes"}, "unknown option"},
                      RefusedCase{{"--service"}, "--service needs a value"},
                      RefusedCase{{"--edition", "--headless"}, "--edition needs a value"},
                      RefusedCase{{"--service", "ftp://host"}, "http:// or https://"},
                      RefusedCase{{"--service", "127.0.0.1:8123"}, "http:// or https://"},
                      RefusedCase{{"--cdn", "cdn.example"}, "--cdn needs an http:// or https://"},
                      RefusedCase{{"--cdn"}, "--cdn needs a value"},
                      RefusedCase{{"--request-tag="}, "--request-tag needs a tag"},
                      RefusedCase{{"--game-version", ""}, "--game-version needs a version"},
                      RefusedCase{{"--driver", "--clock", "slow"}, "\"real\" or \"manual\""},
                      RefusedCase{{"--clock", "manual"}, "needs --driver"},
                      RefusedCase{{"--data-dir="}, "--data-dir needs a directory"},
                      RefusedCase{{"--log-level", "loud"}, "--log-level takes"}));

}  // namespace
