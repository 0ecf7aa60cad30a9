/*
 * Covers the path of a chat line from its markup to the logs that show it. ChatLineMarkup builds
 * coloured paragraphs and limits the length of a run. GameChatContentText keeps entries and shows
 * them in a scroll text that it places in a GPU pane shared with other logs, while the plain logs
 * write into their own text field. The two kinds drop old lines differently: the first starts
 * afresh when full, the second sheds display lines from the top. The table log's opening banner
 * follows the global table type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/ShellFixture.h"
#include "zado/ui/lobby/GameChatGpuPane.h"
#include "zado/ui/tablechat/ChatLineMarkup.h"
#include "zado/ui/tablechat/GameChatContentText.h"
#include "zado/ui/tablechat/PlayerGameChatContentText.h"
#include "zado/ui/tablechat/TeamChatContentText.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::tablechat {
namespace {

TEST(ChatLineMarkupTest, JudgeLinesTakeTheColourOfTheirFirstPhraseClass) {
    const struct {
        const char* text;
        const char* colour;
    } cases[] = {
        {"3号玩家身份是卧底", "#7a5f96"},   {"5号玩家出局留言时间", "#a0a015"},
        {"2号是卧底", "#a14482"},           {"2号是狙击手", "#a14482"},
        {"1号投给了2号", "#5656b0"},        {"4号玩家被公投出局", "#5656b0"},
        {"6号玩家暴卧底", "#7a5f96"},       {"请3号玩家请发言", "#af3131"},
        {"投给了 and 号是卧底", "#a14482"}, {"", "#af3131"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChatLineMarkup::judgeColour(c.text), c.colour) << c.text;
    }
    EXPECT_EQ(ChatLineMarkup::judgeLine("a<b"),
              "<p><font size=\"+1\" color=\"#af3131\">a<b</font></p>");
}

// With most - 10 x's there is room for ten more characters as written. "&lt;" uses four of them
// and leaves six for y. After eight y's two are left, too few for "&amp;" or "<b>", so these go
// whole. After seven, "<b>" fits exactly and the cut falls right behind it.
TEST(ChatLineMarkupTest, EachRunShowsItsFirstCharactersWithNoEntityOrTagCutInTwo) {
    const auto repeated = [](std::string_view piece, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            text += piece;
        }
        return text;
    };
    const std::size_t most = ChatLineMarkup::kMaxRunChars;
    const std::string x = repeated("x", most - 10);
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {repeated("x", most), repeated("x", most)},
        {repeated("x", most + 1), repeated("x", most)},
        {repeated("中", 3 * most), repeated("中", most)},
        {x + "&lt;" + repeated("y", 20), x + "&lt;" + repeated("y", 6)},
        {x + repeated("y", 8) + "&amp;z", x + repeated("y", 8)},
        {x + repeated("y", 8) + "<b>z</b>", x + repeated("y", 8)},
        {x + repeated("y", 7) + "<b>z</b>", x + repeated("y", 7) + "<b>"},
    };
    for (const auto& c : cases) {
        // The limit holds for a run, not for the paragraph, so "end" still shows after a run that
        // was cut.
        EXPECT_EQ(ChatLineMarkup::paragraph({{"#fff", c.text}, {"#000", "end"}}),
                  "<p><font size=\"+1\" color=\"#fff\">" + c.shown +
                      "</font><font size=\"+1\" color=\"#000\">end</font></p>")
            << c.text.size();
    }
}

TEST(ChatLineMarkupTest, BannersAreRunsOfTheirOwnColours) {
    EXPECT_EQ(ChatLineMarkup::voiceTableBanner(),
              "<p><font size=\"+1\" color=\"#06e1ef\">【</font><font size=\"+1\" "
              "color=\"#06e1ef\">8人以上并无人排麦，则开始游戏。</font><font size=\"+1\" "
              "color=\"#06e1ef\">】</font></p>");
    const std::string ordinary = ChatLineMarkup::teamBanner(false);
    const std::string version3 = ChatLineMarkup::teamBanner(true);
    EXPECT_EQ(ordinary.find("<p><font size=\"+1\" color=\"#06e1ef\">【团队内玩家可见】</font></p>"
                            "<p><font size=\"+1\" color=\"#F82323\">"),
              0u);
    EXPECT_NE(ordinary.find("15-16人为4侦探4卧底配置。</font></p>"), std::string::npos);
    EXPECT_NE(version3.find("#81960b\">13-14人为2侦探3卧底1医生1狙击配置,15-16人"),
              std::string::npos);
}

class GameChatContentTextTest : public ShellFixture {
protected:
    // Must stay above the log, whose initialiser uses it; members are built in the order they are
    // declared.
    std::shared_ptr<lobby::GameChatGpuPane> pane = std::make_shared<lobby::GameChatGpuPane>();
    std::shared_ptr<GameChatContentText> log = std::make_shared<GameChatContentText>(pane, loop);

    static ChatEntry line(int n) {
        return ChatEntry{ChatLineMarkup::paragraph({{"#ffffff", std::to_string(n)}})};
    }
    std::string text() const { return log->scrollText()->field().text(); }
};

TEST_F(GameChatContentTextTest, TheHundredAndFirstLineAfterABannerStandsAlone) {
    log->clearChatContentText(ChatLineMarkup::voiceTableBanner());
    EXPECT_EQ(log->entryCount(), 1u);
    for (int n = 1; n <= 100; ++n) {
        log->addHtmlText(line(n));
    }
    EXPECT_EQ(log->entryCount(), 101u);
    EXPECT_NE(text().find("8人以上"), std::string::npos);
    log->addHtmlText(line(101));
    EXPECT_EQ(log->entryCount(), 1u);
    EXPECT_EQ(text(), "101");
    log->addHtmlText(std::nullopt);
    EXPECT_EQ(log->entryCount(), 1u);
}

// Without a banner the same limit leaves room for one more line: 101 fit, and the 102nd stands
// alone.
TEST_F(GameChatContentTextTest, AfterAnEmptyClearOneHundredAndOneLinesFit) {
    log->clearChatContentText();
    EXPECT_EQ(log->entryCount(), 0u);
    for (int n = 1; n <= 101; ++n) {
        log->addHtmlText(line(n));
    }
    EXPECT_EQ(log->entryCount(), 101u);
    EXPECT_EQ(text().substr(0, 2), "1\n");
    log->addHtmlText(line(102));
    EXPECT_EQ(text(), "102");
}

TEST_F(GameChatContentTextTest, ShownLogsTakeTheHolderInTurnAndScrollOnceAfterAppends) {
    auto other = std::make_shared<GameChatContentText>(pane, loop);
    stage.addChild(log);
    // The log's text hangs in the pane rather than under the log. Showing a second log puts its
    // text there and takes the first one's out, so the two never draw over each other.
    EXPECT_EQ(log->scrollText()->parent(), pane.get());
    stage.addChild(other);
    EXPECT_EQ(other->scrollText()->parent(), pane.get());
    EXPECT_EQ(log->scrollText()->parent(), nullptr);

    for (int n = 0; n < 60; ++n) {
        other->addHtmlText(line(n));
    }
    loop.advance(5);
    EXPECT_EQ(other->scrollText()->scrollPosition(), 0);
    // This line restarts the wait. Five had passed since the sixtieth line; nine more make 14 and
    // the log still has not moved, so the ten count from the last append. A burst of lines thus
    // costs one scroll.
    other->addHtmlText(line(60));
    loop.advance(9);
    EXPECT_EQ(other->scrollText()->scrollPosition(), 0);
    loop.advance(1);
    EXPECT_GT(other->scrollText()->scrollPosition(), 0);
    EXPECT_EQ(other->scrollText()->scrollPosition(), other->scrollText()->maxScrollPosition());
}

class PlainChatLogTest : public ShellFixture {};

TEST_F(PlainChatLogTest, KeepsAtMostFortyNineLinesAboveItsWindowAndStaysAtTheNewest) {
    TeamChatContentText log;
    log.setTextWidthAndHeight(475, 135);
    for (int n = 0; n < 200; ++n) {
        log.setChatText(ChatLineMarkup::paragraph({{"#05cd2a", "line " + std::to_string(n)}}));
    }
    const platform::TextField& field = log.field();
    // maxScrollV counts from 1, so 50 means that 49 lines lie above the window.
    EXPECT_LE(field.maxScrollV(), 50u);
    EXPECT_EQ(field.scrollV(), field.maxScrollV());
    // Line numbers start at 0 here, hence the last is numLines() - 1.
    EXPECT_EQ(field.getLineText(field.numLines() - 1), "line 199");
    // The oldest lines went first; what stays keeps its colour.
    EXPECT_EQ(field.getLineText(0).rfind("line ", 0), 0u);
    EXPECT_EQ(field.runs().front().format->color, 0x05cd2au);
}

TEST_F(PlainChatLogTest, AWrappedParagraphLosesOnlyTheDisplayLinesItMust) {
    TeamChatContentText log;
    log.setTextWidthAndHeight(200, 135);
    // Thirty wide characters do not fit in a width of 200, so this one paragraph takes at least
    // three display lines.
    log.setChatText(ChatLineMarkup::paragraph(
        {{"#a14482", "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"}}));
    const platform::TextField& field = log.field();
    ASSERT_GE(field.numLines(), 3u);
    const std::string first = field.getLineText(0);
    const std::string second = field.getLineText(1);
    // Stops as soon as the first display line has been pushed out; the bound of 200 ends the loop
    // even if that never happens.
    for (int n = 0; n < 200 && field.getLineText(0) == first; ++n) {
        log.setChatText(ChatLineMarkup::paragraph({{"#ffffff", "line " + std::to_string(n)}}));
    }
    // Trimming goes by display line: the rest of the paragraph stays, in its own colour, instead
    // of leaving with its first line.
    EXPECT_EQ(field.getLineText(0), second);
    EXPECT_EQ(field.runs().front().format->color, 0xa14482u);
    EXPECT_EQ(field.maxScrollV(), 50u);
}

TEST_F(PlainChatLogTest, TheTableLogOpensWithTheBannerOfTheVariant) {
    const struct {
        const char* variant;
        const char* opening;
    } cases[] = {{"yuyin", "8人以上并无人排麦"},
                 {"text", "8人以上房主可以选择"},
                 {"", "8人以上房主可以选择"}};
    for (const auto& c : cases) {
        // Must be set before TableVariant::current() is asked, since the catalogue for the log is
        // taken from there.
        util::ApplicationConst::ENTER_ZADO_TYPE = c.variant;
        PlayerGameChatContentText log{util::TableVariant::current().catalogue};
        log.setChatText("<p>old</p>");
        log.initChatText("http://web");
        // find gives a byte offset. An opening bracket 【 takes three bytes in UTF-8, so 3 means
        // that the phrase comes right behind it at the very start.
        EXPECT_EQ(log.field().text().find(c.opening), 3u) << c.variant;
        EXPECT_EQ(log.field().text().find("old"), std::string::npos);
    }
}

}  // namespace
}  // namespace zado::ui::tablechat
