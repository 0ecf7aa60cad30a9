/*
 * Checks that parsed HTML which keeps a reading for later use gives the same runs as the parser
 * called directly. A reading depends on the base format, on the line mode and on whether the text
 * is appended to other text. Each test therefore asks one object for a first reading and then
 * changes some of these, so that a reading wrongly reused shows up as a difference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/HtmlTextParser.h"
#include "platform/display/ParsedHtml.h"
#include "platform/display/TextFormat.h"

using namespace platform;

namespace {

// Members other than these three keep their defaults, so two bases built here differ only in the
// arguments.
TextFormat format(double size, uint32_t color, double leading) {
    TextFormat made;
    made.size = size;
    made.color = color;
    made.leading = leading;
    return made;
}

// A reading reused for a second base, or read anew, gives what reading on that base gives.
TEST(ParsedHtmlTest, ASecondBaseGetsTheRunsItsOwnReadingGives) {
    struct Case {
        std::string html;
        TextFormat first;
        TextFormat second;
    };
    // The first base of every case; the second is the one that may or may not share its runs.
    const TextFormat log = format(26, 0xffffff, 0);
    const std::vector<Case> cases = {
        // Bases apart only where the tags set nothing: the runs are shared.
        {"<p><font size=\"+1\" color=\"#fffedc\">【公共】</font>玩家3</p>", log,
         format(26, 0xffffff, 2)},
        {"<b>a</b>b<i>c</i><u>d</u>", log, format(26, 0x123456, 2)},
        // Bases apart where a tag sets the member for part of the text: read anew.
        {"<font color=\"#ff0000\">red</font> base", log, format(26, 0x00ff00, 0)},
        {"<font size=\"+2\">big</font> base", log, format(30, 0xffffff, 0)},
        {"<textformat leading=\"5\">a</textformat>b", log, format(26, 0xffffff, 2)},
        {"<p align=\"center\">a</p><p>b</p>", log,
         [&log] {
             TextFormat right = log;
             right.align = TextAlign::Right;
             return right;
         }()},
        {"<a href=\"x\">link</a> plain", log,
         [&log] {
             TextFormat linked = log;
             linked.url = "y";
             return linked;
         }()},
        {"<font face=\"Serif\">a</font>b", log,
         [&log] {
             // The tag sets the font for "a" only, so "b" must take the second base's font, while
             // the bold reaches both.
             TextFormat bold = log;
             bold.font = "Mono";
             bold.bold = true;
             return bold;
         }()},
        // Same base.
        {"<p>x&amp;y<br>z</p>", log, log},
    };
    for (const Case& c : cases) {
        for (const bool appended : {false, true}) {
            // Made anew for each mode, so the first reading is always on the first base and the
            // second base always meets one already made.
            const ParsedHtml html(c.html);
            EXPECT_EQ(html.runs(c.first, true, appended),
                      HtmlTextParser::read(c.html, c.first, true, appended).runs)
                << c.html;
            EXPECT_EQ(html.runs(c.second, true, appended),
                      HtmlTextParser::read(c.html, c.second, true, appended).runs)
                << c.html << (appended ? " appended" : "");
        }
    }
}

TEST(ParsedHtmlTest, AnotherLineModeOrPlaceIsReadAnew) {
    const std::string markup = "<p>a</p><p>b</p>";
    const ParsedHtml html(markup);
    const TextFormat base = format(26, 0xffffff, 0);
    // Makes the first reading. The next two calls each differ from it in one argument: the line
    // mode, then the place.
    ASSERT_EQ(html.runs(base, true, false), HtmlTextParser::parse(markup, base));
    EXPECT_EQ(html.runs(base, false, false), HtmlTextParser::parse(markup, base, false));
    EXPECT_EQ(html.runs(base, true, true), HtmlTextParser::parseAppended(markup, base));
}

}  // namespace
