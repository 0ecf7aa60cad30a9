/*
 * Checks text fields from two sides: how text is laid out, and how typing, taps and focus change
 * it. The layout tests set plain or HTML text and read back runs, lines, metrics and the content
 * revision, at times calling the HTML parser directly. The input tests share a fixture with an
 * editable field on a stage and drive it mostly through the stage, so a tap must give the field
 * focus before typed text reaches it. Many expected numbers rest on a margin of 2 on each side,
 * which makes a box 4 larger than its text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/CharacterRestriction.h"
#include "platform/display/HtmlTextParser.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Utf8.h"

using namespace platform;

namespace {

TextFormat sized(double size, uint32_t color = 0xFFFFFF) {
    TextFormat format;
    format.size = size;
    format.color = color;
    return format;
}

TEST(TextLayoutTest, ACjkLineMeasuresAndWraps) {
    TextField field;
    field.setDefaultTextFormat(sized(20));
    field.setText("你好世界你好世界你好世界");
    EXPECT_EQ(field.numLines(), 1u);
    // Twelve glyphs at size 20 give 240, and the tolerance allows each glyph to be off by one.
    EXPECT_NEAR(field.textWidth(), 12 * 20, 12);  // full-width glyphs are one em wide
    EXPECT_GT(field.textHeight(), 20);

    // The margins take 4 of the 94, leaving 90, and 90 / 20 = 4.5. Four whole glyphs fit on a
    // line, so twelve need three lines.
    field.setWidth(94);  // room for four and a half glyphs
    field.setWordWrap(true);
    EXPECT_EQ(field.numLines(), 3u);
    EXPECT_LE(field.textWidth(), 90.5);
    std::size_t total = 0;
    for (std::size_t line = 0; line < field.numLines(); ++line) {
        total += field.getLineLength(line);
    }
    // Wrapping must neither drop a character nor count one twice, so the line lengths add up to
    // the whole text.
    EXPECT_EQ(total, field.length());
    EXPECT_EQ(field.getLineText(0), "你好世界");
}

// A screen refreshing its labels sets the same texts again: only a real change redraws.
TEST(TextLayoutTest, TheSameTextAgainChangesNothingAndAnotherTextOrFormatDoes) {
    TextField field;
    field.setDefaultTextFormat(sized(20));
    // The text is set with \r\n and then with \n alone. The revision can only stay put if line
    // breaks are made uniform before the old and new texts are compared.
    field.setText("第3号玩家\r\n发言");
    const uint64_t laidOut = field.contentRevision();
    field.setText("第3号玩家\n发言");
    EXPECT_EQ(field.contentRevision(), laidOut);

    field.setText("第4号玩家\n发言");
    EXPECT_GT(field.contentRevision(), laidOut);
    EXPECT_EQ(field.text(), "第4号玩家\n发言");

    // The same words in a default format set since take that format.
    field.setDefaultTextFormat(sized(30, 0xFF0000));
    // Read after the format change, so the rise checked below comes from setText alone. Comparing
    // only the characters would miss it, as the words are the same.
    const uint64_t beforeFormat = field.contentRevision();
    field.setText("第4号玩家\n发言");
    EXPECT_GT(field.contentRevision(), beforeFormat);
    EXPECT_EQ(field.runs().front().format->size, 30);

    // The first call may change the revision because it removes text; the second must not. An
    // empty field still reports one line.
    field.setText("");
    const uint64_t emptied = field.contentRevision();
    field.setText("");
    EXPECT_EQ(field.contentRevision(), emptied);
    EXPECT_EQ(field.numLines(), 1u);
}

TEST(TextLayoutTest, AutoSizeFitsTheBoxAroundTheText) {
    TextField field;
    field.setDefaultTextFormat(sized(24));
    field.setPosition(100, 0);
    field.setAutoSize(TextField::AutoSize::Center);
    field.setText("等待开始");
    EXPECT_NEAR(field.width(), field.textWidth() + 4, 0.01);
    EXPECT_NEAR(field.height(), field.textHeight() + 4, 0.01);
    // The box starts at x = 100 with a width of 100, so its centre is 150. Resizing has to move x
    // as well as the width to keep it there.
    EXPECT_NEAR(field.x() + field.width() / 2, 100 + 50, 0.01);  // the centre stays put
}

TEST(TextLayoutTest, HtmlSubsetGivesColoursSizesAndBreaks) {
    TextField field;
    field.setMultiline(true);
    field.setDefaultTextFormat(sized(26));
    // A size with a sign is relative to the default, so +1 on 26 gives 27. The end of the first
    // paragraph and the <br> each give a line break, while the last paragraph adds none, which
    // makes three lines.
    field.setHtmlText(
        "<p><font size=\"+1\" color=\"#06e1ef\">【信息】</font><font color=\"#FF0000\">"
        "<b>红</b></font></p><p align=\"center\">x<br>y</p>");
    EXPECT_EQ(field.text(), "【信息】红\nx\ny");
    EXPECT_EQ(field.numLines(), 3u);
    const auto& runs = field.runs();
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].format->color, 0x06E1EFu);
    EXPECT_DOUBLE_EQ(runs[0].format->size, 27);
    // The break after the first paragraph must not land in this run, which holds only what stood
    // inside the bold tag.
    EXPECT_EQ(runs[1].text, "红");
    EXPECT_EQ(runs[1].format->color, 0xFF0000u);
    EXPECT_TRUE(runs[1].format->bold);
    EXPECT_EQ(runs.back().format->align, TextAlign::Center);
}

TEST(TextLayoutTest, MalformedAndUnknownMarkupIsShownAsText) {
    struct Case {
        const char* html;
        const char* shown;
    };
    // Unknown tags and unfinished markup stay as written, bad attribute values are skipped while
    // their tag still counts, and stray closing tags vanish. Entities are decoded once: &amp;amp;
    // becomes &amp; and not a bare ampersand.
    const Case cases[] = {
        {"<blink>hi</blink>", "<blink>hi</blink>"},
        {"a < b & c", "a < b & c"},
        {"<font color=", "<font color="},
        {"<font color=\"#zzzzzz\" size=\"huge\">x</font>", "x"},
        {"</b>stray</p>", "stray"},
        {"<b><i>unclosed", "unclosed"},
        {"&lt;b&gt; &amp;amp; &#20320;&#x597D; &bogus;", "<b> &amp; 你好 &bogus;"},
        {"<<>>", "<<>>"},
        {"<img src='x.png'>", "<img src='x.png'>"},
        {"<font size=\"99999999\">big</font><font size=\"-99\">small</font>", "bigsmall"},
        {"", ""},
    };
    for (const Case& c : cases) {
        TextField field;
        field.setMultiline(true);
        field.setHtmlText(c.html);
        EXPECT_EQ(field.text(), c.shown) << c.html;
        EXPECT_GE(field.numLines(), 1u);
    }
}

// Names are read in any case; a repeated attribute keeps its last value and one the subset does
// not know changes nothing.
TEST(TextLayoutTest, TagAndAttributeNamesAreReadInAnyCase) {
    const std::vector<TextRun> runs = HtmlTextParser::parse(
        "<P ALIGN=\"Right\"><FONT Color=\"#111111\" COLOR='#00FF00' Size=+2 Title=x>a</Font>"
        "<B>b</b><A HREF=\"event:go\" Target=_top>c</a><TEXTFORMAT Leading=\"3\">d</TextFormat>"
        "<fonts color=\"#222222\">e</fonts></P>",
        sized(20));
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    // The tag gives a colour twice, #111111 and then #00FF00, and the later one holds.
    EXPECT_EQ(runs[0].format->color, 0x00FF00u);
    EXPECT_DOUBLE_EQ(runs[0].format->size, 22);
    EXPECT_EQ(runs[0].format->align, TextAlign::Right);
    EXPECT_TRUE(runs[1].format->bold);
    EXPECT_EQ(runs[2].format->url, "event:go");
    EXPECT_EQ(runs[2].format->target, "_top");
    EXPECT_DOUBLE_EQ(runs[3].format->leading, 3);
    // The whole tag name has to match: "fonts" begins like "font" but is unknown, so it appears as
    // text and its colour is not applied.
    EXPECT_EQ(runs[4].text, "<fonts color=\"#222222\">e</fonts>");
    EXPECT_EQ(runs[4].format->color, runs[3].format->color);
}

// Each input would take hours if every '<' or '&' rescanned the rest of the text, or every
// stray closing tag searched the whole stack of open ones.
TEST(TextLayoutTest, HugeUnfinishedMarkupParsesInOnePass) {
    const auto repeat = [](std::string_view piece, std::size_t times) {
        std::string out;
        for (std::size_t i = 0; i < times; ++i) {
            out += piece;
        }
        return out;
    };
    const std::string unfinishedTags = repeat("<a x=", 200000);
    const std::string ampersands = repeat("&", 1000000);
    // None of the 200000 closing tags has a partner among the 100000 open ones. Searching the
    // stack for each would take 20 billion steps. The <b> tags are never closed, so the final x is
    // bold.
    const std::string strayCloses = repeat("<b>", 100000) + repeat("</i>", 200000) + "x";
    // The single '>' at the very end means a search from any '<' succeeds, but only after crossing
    // the rest of the text. The first input has no '>' to find at all.
    const std::string unknownTags = repeat("<z x=", 200000) + ">";
    for (const std::string& html : {unfinishedTags, ampersands, unknownTags}) {
        const std::vector<TextRun> runs = HtmlTextParser::parse(html, TextFormat{});
        // Markup kept as text must join into one run, not one per failed tag.
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].text, html);
    }
    const std::vector<TextRun> runs = HtmlTextParser::parse(strayCloses, TextFormat{});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "x");
    EXPECT_TRUE(runs[0].format->bold);
}

TEST(TextLayoutTest, AParagraphWithoutBreakPointsShowsItsFirstCharactersOnly) {
    const auto wrapped = [](const std::string& text) {
        auto field = std::make_unique<TextField>();
        field->setDefaultTextFormat(sized(20));
        field->setMultiline(true);
        field->setWordWrap(true);
        field->setWidth(200);
        field->setText(text);
        return field;
    };
    // Measured from a short text, so the test does not depend on the width of the font's glyphs.
    const std::size_t perLine = wrapped(std::string(100, 'a'))->getLineLength(0);
    ASSERT_GT(perLine, 5u);
    // A megabyte lays out only the lines of the characters shown, the rest counted after them.
    const std::size_t shown = ParagraphLayout::kMaxShownChars;
    const std::size_t shownLines = wrapped(std::string(shown, 'a'))->numLines();
    const auto huge = wrapped(std::string(1'000'000, 'a') + "\nsecond");
    ASSERT_EQ(huge->numLines(), shownLines + 1);
    EXPECT_EQ(huge->getLineText(shownLines), "second");
    // The offset counts the characters that are not shown too: 1000000 letters and the line break
    // put the second paragraph at 1000001.
    EXPECT_EQ(huge->getLineOffset(shownLines), 1'000'001u);
    // All lines before this one are full, so it starts at a multiple of perLine. The hidden rest
    // may not shift it.
    EXPECT_EQ(huge->getLineOffset(shownLines - 1), (shownLines - 1) * perLine);
}

TEST(TextLayoutTest, InvalidUtf8AndNulKeepLinesInStepWithTheCharacters) {
    using namespace std::string_literals;
    // In turn: a three-byte sequence cut short by a letter, a four-byte one cut short by the line
    // break, an overlong NUL followed by a byte UTF-8 never uses, and a real NUL. The s suffix
    // keeps the text after that NUL, where a plain C string would end.
    const std::string texts[] = {"a\xE0z\nsecond"s, "\xF0\x9F\nsecond"s, "\xC0\x80\xFF\nsecond"s,
                                 "ab\0cd\nsecond"s};
    for (const std::string& text : texts) {
        TextField field;
        field.setMultiline(true);
        field.setText(text);
        ASSERT_EQ(field.numLines(), 2u) << text;
        EXPECT_EQ(field.getLineText(1), "second") << text;
        // The sum only matches if the line break is counted in the length of a line.
        EXPECT_EQ(field.getLineLength(0) + field.getLineLength(1), field.length()) << text;
    }
}

TEST(TextLayoutTest, HtmlTextReadsBackToTheSameRuns) {
    TextField field;
    field.setMultiline(true);
    field.setDefaultTextFormat(sized(26));
    field.setHtmlText(
        "<p align=\"right\"><font color=\"#fff95d\">【小喇叭】&lt;me&gt;</font></p><p><a "
        "href=\"event:1\"><u>link</u></a></p><p></p><p>end</p>");
    // A copy, because setting the HTML again replaces the field's own runs.
    const std::vector<TextRun> before = field.runs();
    field.setHtmlText(field.htmlText());
    // Runs are compared instead of HTML, since different markup can describe the same text.
    EXPECT_EQ(field.runs(), before);
    EXPECT_EQ(field.text(), "【小喇叭】<me>\nlink\n\nend");
}

TEST(TextLayoutTest, LeadingEmptyLinesReadBackFromTheirHtml) {
    TextField field;
    field.setMultiline(true);
    field.setText("\n\n\nend");
    const std::vector<TextRun> before = field.runs();
    field.setHtmlText(field.htmlText());
    EXPECT_EQ(field.text(), "\n\n\nend");
    EXPECT_EQ(field.runs(), before);
    // Each empty paragraph adds its own break, even with no text before it.
    EXPECT_EQ(HtmlTextParser::parse("<p></p><p></p><p>x</p>", TextFormat{})[0].text, "\n\nx");
}

TEST(TextLayoutTest, ReplacingTextKeepsTheFormatOfWhatRemains) {
    TextField field;
    field.setMultiline(true);
    field.setHtmlText("<font color=\"#111111\">aaa</font><font color=\"#222222\">bbb</font>");
    // Removes the characters from 0 up to but not including 4: all of "aaa" and the first b.
    field.replaceText(0, 4, "");
    EXPECT_EQ(field.text(), "bb");
    ASSERT_EQ(field.runs().size(), 1u);
    EXPECT_EQ(field.runs()[0].format->color, 0x222222u);
    field.appendText("c");
    EXPECT_EQ(field.text(), "bbc");
    // A single run means the added c took the format of the text before it.
    EXPECT_EQ(field.runs().size(), 1u);
}

TEST(TextLayoutTest, ScrollingByLinesStopsAtTheLastPage) {
    TextField field;
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setDefaultTextFormat(sized(20));
    field.setWidth(300);
    field.setText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    const double lineHeight = field.getLineMetrics(0).height;
    // Exactly three lines fit once the margins are added. Scroll positions count from 1, so the
    // last page starts at 10 - 3 + 1 = 8.
    field.setHeight(3 * lineHeight + 4);
    EXPECT_EQ(field.numLines(), 10u);
    EXPECT_EQ(field.maxScrollV(), 8u);
    field.setScrollV(50);
    EXPECT_EQ(field.scrollV(), 8u);
    EXPECT_EQ(field.bottomScrollV(), 10u);
    field.setScrollV(0);
    EXPECT_EQ(field.scrollV(), 1u);
    // A line index past the end gives empty metrics instead of failing.
    EXPECT_EQ(field.getLineMetrics(99).length, 0u);
}

TEST(TextLayoutTest, TappingALinkReportsItsHref) {
    Stage stage;
    auto field = stage.addChild(std::make_shared<TextField>());
    field->setWidth(400);
    field->setDefaultTextFormat(sized(30));
    field->setHtmlText("plain <a href=\"event:open\">go</a>");
    std::vector<std::string> links;
    auto onLink = field->onLink([&](const std::string& href) { links.push_back(href); });
    const LineMetrics line = field->getLineMetrics(0);
    const double linkX = 2 + line.width - 5;  // inside the last glyph
    stage.handleTouch(TouchPhase::Begin, 1, linkX, 20);
    stage.handleTouch(TouchPhase::End, 1, linkX, 20);
    // This tap lands on "plain", outside the link, and must report nothing.
    stage.handleTouch(TouchPhase::Begin, 1, 6, 20);
    stage.handleTouch(TouchPhase::End, 1, 6, 20);
    EXPECT_EQ(links, (std::vector<std::string>{"event:open"}));
}

TEST(CharacterRestrictionTest, RangesExclusionsAndEscapes) {
    struct Case {
        const char* pattern;
        const char* allowed;
        const char* refused;
    };
    // A leading ^ allows everything except what follows, a later ^ takes characters out of the set
    // before it, and a backslash makes - or ^ literal. An empty pattern allows nothing.
    const Case cases[] = {
        {"0-9", "0579", "a-x "}, {"a-zA-Z_", "azAZ_", "09-"}, {"^<>", "a你 ", "<>"},
        {"a-z^q", "apz", "q"},   {"\\-\\^", "-^", "a\\"},     {"", "", "a0"},
        {"你好", "你好", "他"},
    };
    for (const Case& c : cases) {
        const CharacterRestriction restriction(c.pattern);
        for (char32_t ch : Utf8::decode(c.allowed)) {
            EXPECT_TRUE(restriction.allows(ch)) << c.pattern << " " << Utf8::encode(ch);
        }
        for (char32_t ch : Utf8::decode(c.refused)) {
            EXPECT_FALSE(restriction.allows(ch)) << c.pattern << " " << Utf8::encode(ch);
        }
    }
}

// The members are initialised in the order they are declared: the field needs the stage, and the
// subscription needs the field. Keep that order.
struct InputField : ::testing::Test {
    Stage stage;
    std::shared_ptr<TextField> field = stage.addChild(std::make_shared<TextField>());
    int changes = 0;
    Subscription onChange = field->addEventListener(TextField::kChangeEvent, [this] { ++changes; });
    void SetUp() override {
        field->setType(TextField::Type::Input);
        field->setWidth(350);
        field->setHeight(40);
    }
    void tapField() {
        stage.handleTouch(TouchPhase::Begin, 1, 10, 10);
        stage.handleTouch(TouchPhase::End, 1, 10, 10);
    }
};

TEST_F(InputField, FocusComesWithATapAndGoesWithATapElsewhere) {
    std::vector<std::string> heard;
    auto in = field->addEventListener(TextField::kFocusInEvent, [&] { heard.push_back("in"); });
    auto out = field->addEventListener(TextField::kFocusOutEvent, [&] { heard.push_back("out"); });
    tapField();
    EXPECT_EQ(stage.focus(), field.get());
    stage.handleTextInput("ab");
    // The touch beginning outside the field is enough to take the focus; no End is sent.
    stage.handleTouch(TouchPhase::Begin, 1, 600, 600);
    EXPECT_EQ(stage.focus(), nullptr);
    stage.handleTextInput("c");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(heard, (std::vector<std::string>{"in", "out"}));
}

TEST_F(InputField, MaxCharsAndRestrictionFilterTypedTextOnly) {
    field->setMaxChars(4);
    field->setRestrict("0-9");
    tapField();
    stage.handleTextInput("12a3");
    // After "123" only the 4 still fits, so the 5 is cut off. That is the second change.
    stage.handleTextInput("45");
    EXPECT_EQ(field->text(), "1234");
    stage.handleTextInput("6");
    EXPECT_EQ(changes, 2);     // the full field took nothing more
    field->setText("123456");  // setters are not limited
    EXPECT_EQ(field->text(), "123456");
    stage.handleKey(Key::Backspace);
    EXPECT_EQ(field->text(), "12345");
    // Only Backspace raised the count from 2 to 3; setText sent no change event.
    EXPECT_EQ(changes, 3);
}

TEST_F(InputField, MaxCharsCountsCharactersNotBytes) {
    field->setMaxChars(3);
    tapField();
    // Four characters take twelve bytes, so a limit counted in bytes would stop after the first.
    stage.handleTextInput("你好世界");
    EXPECT_EQ(field->text(), "你好世");
}

TEST_F(InputField, PasswordsShowOnlyStars) {
    field->setDisplayAsPassword(true);
    tapField();
    stage.handleTextInput("s3cr3t");
    EXPECT_EQ(field->text(), "s3cr3t");
    EXPECT_EQ(field->displayedText(), "******");
    EXPECT_EQ(field->getLineText(0), "s3cr3t");
}

TEST_F(InputField, EnterRaisesItsEventAndBreaksOnlyMultilineText) {
    int enters = 0;
    auto onEnter = field->addEventListener(TextField::kEnterEvent, [&] { ++enters; });
    tapField();
    // A single-line field drops the line break and the control character but keeps the letters
    // around them.
    stage.handleTextInput("a\nb\x01");
    stage.handleKey(Key::Enter);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(enters, 1);
    field->setMultiline(true);
    stage.handleKey(Key::Enter);
    stage.handleTextInput("c");
    EXPECT_EQ(field->text(), "ab\nc");
    EXPECT_EQ(enters, 2);
}

TEST_F(InputField, ADynamicFieldTakesNoTypingAndARemovedFieldLosesFocus) {
    tapField();
    EXPECT_EQ(stage.focus(), field.get());
    // The fixture's own pointer keeps the field alive after the stage lets go of it.
    stage.removeChild(field.get());
    EXPECT_EQ(stage.focus(), nullptr);
    field->setType(TextField::Type::Dynamic);
    // Called directly, because the removed field can no longer get text through the stage's focus.
    field->typeText("x");
    EXPECT_EQ(field->text(), "");
}

}  // namespace
