/*
 * Checks the markup made for judge lines, check results and the team banner, comparing whole
 * strings, so that a changed tag, colour or space fails. Judge lines get their colour from phrases
 * searched for in a fixed order, with one colour left for text that has none of them.
 */
#include "zado/ui/tablechat/ChatLineFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zado::ui::tablechat {
namespace {

TEST(ChatLineFormatTest, AJudgeTextTakesTheColourOfTheFirstPhraseItContains) {
    struct Case {
        const char* text;
        const char* color;
    };
    // Order matters where phrases overlap: the line with both a vote and "号是卧底" takes the role
    // colour #a14482, not the vote's #5656b0. Empty text falls through to #af3131.
    const std::vector<Case> cases = {
        {"【信息】:3号玩家身份是侦探", "#7a5f96"},
        // Both phrases: the one tested first decides.
        {"5号玩家出局留言时间，5号是侦探", "#a0a015"},
        {"2号是卧底", "#a14482"},
        {"2号是侦探", "#a14482"},
        {"2号是医生", "#a14482"},
        {"2号是狙击手", "#a14482"},
        {"1号投给了2号，2号是卧底", "#a14482"},
        {"1号投给了2号", "#5656b0"},
        {"7号玩家被公投出局", "#5656b0"},
        {"9号玩家暴卧底", "#7a5f96"},
        {"信息:现在是玩家自由发言时间，时间2分钟!", "#af3131"},
        {"", "#af3131"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ChatLineFormat::judgeColor(c.text), c.color);
        EXPECT_EQ(ChatLineFormat::judgeLine(c.text),
                  std::string("<p><font size=\"+1\" color=\"") + c.color + "\">" + c.text +
                      "</font></p>");
    }
}

TEST(ChatLineFormatTest, CheckAndZadoResultsHaveOneColourWhateverTheyContain) {
    // As a judge line this text would be #7a5f96 for its "身份是"; here the content is not looked at.
    EXPECT_EQ(ChatLineFormat::chaShaLine("3号玩家身份是卧底"),
              "<p><font size=\"+1\" color=\"#05cd2a\">3号玩家身份是卧底</font></p>");
}

TEST(ChatLineFormatTest, TheTeamBannerCarriesTheRoleLineOfTheTablesKind) {
    const std::string header =
        "<p><font size=\"+1\" color=\"#06e1ef\">【团队内玩家可见】</font></p>"
        "<p><font size=\"+1\" color=\"#F82323\">【红钻切麦功能每次消费20个金豆】</font></p>";
    EXPECT_EQ(ChatLineFormat::teamBanner(40),
              header +
                  "<p><font size=\"+1\" color=\"#81960b\">13-14人为2侦探3卧底1医生1狙击配置,15-"
                  "16人为3侦探4卧底1医生1狙击配置。</font></p>");
    // Of the table numbers tried, 40 alone gets the line with doctor and sniper; 37 and 50 get the
    // ordinary one.
    for (int ordinary : {12, 37, 50}) {
        EXPECT_EQ(ChatLineFormat::teamBanner(ordinary),
                  header +
                      "<p><font size=\"+1\" color=\"#81960b\">8-11人为2侦探2卧底配置，12-"
                      "14人为3侦探3卧底配置，15-16人为4侦探4卧底配置。</font></p>");
    }
}

}  // namespace
}  // namespace zado::ui::tablechat
