#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../HeapBytes.h"
#include "platform/display/GpuHtmlText.h"
#include "platform/display/RecentIndices.h"
#include "platform/display/TextField.h"
#include "platform/display/TextLayout.h"

using namespace platform;

namespace {

// What a field's layout tells from outside.
struct LayoutSnapshot {
    std::vector<LineMetrics> lines;
    double textWidth;
    double textHeight;
    double width;
    double height;
    std::size_t maxScrollV;
    std::vector<std::optional<std::size_t>> hits;
};

LayoutSnapshot snapshot(const TextField& field) {
    LayoutSnapshot shot{{},
                        field.textWidth(),
                        field.textHeight(),
                        field.width(),
                        field.height(),
                        field.maxScrollV(),
                        {}};
    for (std::size_t i = 0; i < field.numLines(); ++i) {
        shot.lines.push_back(field.getLineMetrics(i));
    }
    for (double y = 1; y < field.height(); y += 9) {
        for (double x = 1; x < field.width(); x += 13) {
            shot.hits.push_back(field.getCharIndexAtPoint(x, y));
        }
    }
    return shot;
}

void expectSameLayout(const LayoutSnapshot& appended, const LayoutSnapshot& whole) {
    ASSERT_EQ(appended.lines.size(), whole.lines.size());
    EXPECT_DOUBLE_EQ(appended.textHeight, whole.textHeight);
    EXPECT_DOUBLE_EQ(appended.textWidth, whole.textWidth);
    EXPECT_DOUBLE_EQ(appended.width, whole.width);
    EXPECT_DOUBLE_EQ(appended.height, whole.height);
    EXPECT_EQ(appended.maxScrollV, whole.maxScrollV);
    for (std::size_t i = 0; i < whole.lines.size(); ++i) {
        const LineMetrics& a = appended.lines[i];
        const LineMetrics& b = whole.lines[i];
        EXPECT_DOUBLE_EQ(a.x, b.x) << "line " << i;
        EXPECT_DOUBLE_EQ(a.y, b.y) << "line " << i;
        EXPECT_DOUBLE_EQ(a.width, b.width) << "line " << i;
        EXPECT_DOUBLE_EQ(a.height, b.height) << "line " << i;
        EXPECT_EQ(a.offset, b.offset) << "line " << i;
        EXPECT_EQ(a.length, b.length) << "line " << i;
    }
    EXPECT_EQ(appended.hits, whole.hits);
}

struct FieldSetup {
    double width;
    bool wordWrap;
    TextField::AutoSize autoSize;
    bool password;
};

void setUp(TextField& field, const FieldSetup& setup) {
    field.setMultiline(true);
    TextFormat format;
    format.size = 22;
    field.setDefaultTextFormat(format);
    field.setWidth(setup.width);
    field.setHeight(90);
    field.setWordWrap(setup.wordWrap);
    field.setAutoSize(setup.autoSize);
    field.setDisplayAsPassword(setup.password);
}

// Laying out only what an append changes must give what laying out the whole text gives.
TEST(TextAppendTest, AnAppendLaysOutAsTheWholeText) {
    const FieldSetup setups[] = {
        {240, true, TextField::AutoSize::Left, false},
        {240, true, TextField::AutoSize::None, false},
        {120, false, TextField::AutoSize::Center, false},
        {300, false, TextField::AutoSize::None, true},
    };
    struct Append {
        bool html;
        const char* text;
    };
    const Append appends[] = {
        {true,
         "<p><font size=\"+1\" color=\"#00d8ff\">【公告】欢迎来到游戏大厅，请文明发言</font></p>"},
        {false, " continues the paragraph"},
        {true, "plain words that wrap over more than one line in a narrow box"},
        {true, "<p align=\"center\"><a href=\"event:7\"><u>7号</u></a>：你好</p>"},
        {true, "<textformat leading=\"4\"><p>spaced</p><p>lines</p></textformat>"},
        {false, ""},
        {true, "<p></p>"},
        {false, "\n\nafter two breaks, 第二段"},
        {true, "<p align=\"right\">右边</p><p align=\"right\">also right</p>"},
        {true, "ends in a break<br>"},
        {false, "a\xE0z with a bad byte\r\n"},
        {false, "x"},
    };
    for (const FieldSetup& setup : setups) {
        TextField field;
        setUp(field, setup);
        for (const Append& append : appends) {
            if (append.html) {
                field.appendHtmlText(append.text);
            } else {
                field.appendText(append.text);
            }
            SCOPED_TRACE(append.text);
            const LayoutSnapshot appended = snapshot(field);
            field.setDisplayAsPassword(!setup.password);  // lays out the whole text again
            field.setDisplayAsPassword(setup.password);
            expectSameLayout(appended, snapshot(field));
        }
    }
}

// A log drops its oldest text at line starts, in the middle of a line and next to the breaks;
// what stays, and what is appended next, lays out as the whole text would.
TEST(TextAppendTest, DroppingTheOldestTextLaysOutAsTheRemainingTextWould) {
    const char* log =
        "<p>plain words that wrap over more than one line in a narrow box</p>"
        "<p align=\"center\">居中的一行字，也会折成两行或者更多行</p><p></p>"
        "<textformat leading=\"4\"><p>spaced</p><p>lines that wrap once or twice here</p>"
        "</textformat><p align=\"right\">右边</p>";
    TextField probe;
    setUp(probe, {240, true, TextField::AutoSize::None, false});
    probe.setHtmlText(log);
    std::vector<std::size_t> cuts = {1, 5, probe.length() - 1};
    for (std::size_t i = 1; i < probe.numLines(); ++i) {
        const std::size_t start = probe.getLineOffset(i);
        cuts.insert(cuts.end(), {start - 1, start, start + 1});
    }
    for (const std::size_t cut : cuts) {
        SCOPED_TRACE(cut);
        TextField field;
        setUp(field, {240, true, TextField::AutoSize::None, false});
        field.setHtmlText(log);
        snapshot(field);
        field.replaceText(0, cut, "");
        for (const char* next : {"", "<p>one more line that also wraps in the box</p>"}) {
            field.appendHtmlText(next);
            const LayoutSnapshot cutOff = snapshot(field);
            field.setDisplayAsPassword(true);  // lays out the whole text again
            field.setDisplayAsPassword(false);
            expectSameLayout(cutOff, snapshot(field));
        }
    }
}

// Appended HTML reads as the field's HTML followed by it. (The formats of the line breaks
// themselves show in no HTML and differ.)
TEST(TextAppendTest, AppendedHtmlFollowsTheFieldsHtml) {
    const char* entries[] = {
        "<p><font size=\"+1\" color=\"#00d8ff\">【公告】欢迎</font></p>",
        "plain",
        "<p align=\"center\"><a href=\"event:7\"><u>7号</u></a>：你好</p>",
        "",
        "<p></p>",
        "<br>after a break",
        "<b>ends in a break</b><br>",
        "x<br>y",
    };
    TextField field;
    field.setMultiline(true);
    for (const char* entry : entries) {
        TextField whole;
        whole.setMultiline(true);
        whole.setHtmlText(field.htmlText() + entry);
        field.appendHtmlText(entry);
        EXPECT_EQ(field.htmlText(), whole.htmlText()) << entry;
    }
    EXPECT_EQ(field.text(),
              "【公告】欢迎\nplain\n7号：你好\n\nafter a break\nends in a break\nx\ny");
}

TEST(TextAppendTest, ABreakEndingAnAppendStartsNoEmptyLine) {
    GpuHtmlText log(680, 400);
    log.setHtmlText("a<br>");
    EXPECT_EQ(log.field().text(), "a");
    EXPECT_EQ(log.field().numLines(), 1u);
    log.appendHtmlText("line<br>");
    EXPECT_EQ(log.field().numLines(), 2u);
    log.appendHtmlText("next<br/>");
    log.appendHtmlText("<font color=\"#FF0000\">last</font><br>");
    EXPECT_EQ(log.field().text(), "a\nline\nnext\nlast");
    EXPECT_EQ(log.field().numLines(), 4u);
    // A break that something follows still breaks, and two at the end leave one empty line.
    log.setHtmlText("x<br>y<br><br>");
    EXPECT_EQ(log.field().text(), "x\ny\n");
    EXPECT_EQ(log.field().numLines(), 3u);
}

TEST(TextAppendTest, EachParagraphTakesItsOwnAlignment) {
    TextField field;
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setWidth(304);
    field.setHtmlText("<p>left</p><p align=\"center\">centre</p>");
    field.appendHtmlText("<p align=\"right\">right</p>");
    field.setHtmlText(field.htmlText());
    ASSERT_EQ(field.numLines(), 3u);
    EXPECT_DOUBLE_EQ(field.getLineMetrics(0).x, 0);
    const LineMetrics centre = field.getLineMetrics(1);
    EXPECT_NEAR(centre.x, (300 - centre.width) / 2, 0.01);
    const LineMetrics right = field.getLineMetrics(2);
    EXPECT_NEAR(right.x, 300 - right.width, 0.01);
}

TEST(TextAppendTest, ASingleLineFieldJoinsAppendedParagraphs) {
    TextField field;
    field.setHtmlText("<p>a</p>b<br>c");
    field.appendHtmlText("<p>d</p>e");
    EXPECT_EQ(field.text(), "abcde");
    EXPECT_EQ(field.numLines(), 1u);
}

// The last page is the first line from which every line to the end fits in the box.
TEST(TextAppendTest, TheLastPageEndsAtTheLastLine) {
    TextField field;
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setWidth(200);
    field.setHeight(130);
    for (int i = 0; i < 40; ++i) {
        field.appendHtmlText("<font size=\"" + std::to_string(14 + (i * 7) % 20) + "\">line " +
                             std::to_string(i) + (i % 5 == 0 ? " wraps at this width, twice" : "") +
                             "</font>");
        const std::size_t last = field.maxScrollV();
        field.setScrollV(last);
        EXPECT_EQ(field.bottomScrollV(), field.numLines()) << i;
        if (last > 1) {
            field.setScrollV(last - 1);
            EXPECT_LT(field.bottomScrollV(), field.numLines()) << i;
        }
    }
}

struct Surface {
    cairo_surface_t* surface;
    explicit Surface(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}
    ~Surface() { cairo_surface_destroy(surface); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    // The pixels of rows [top, bottom).
    std::vector<unsigned char> rows(int top, int bottom) const {
        cairo_surface_flush(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        return {data + top * stride, data + bottom * stride};
    }
};

// Paints the field with its view scrolled so that rows [top, top + height) of the text show.
void paintWindow(const TextField& field, const Surface& target, int top, int height) {
    cairo_t* cr = cairo_create(target.surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_rectangle(cr, 0, top, cairo_image_surface_get_width(target.surface), height);
    cairo_clip(cr);
    field.paintContent(cr);
    cairo_destroy(cr);
}

// A long text draws only the paragraphs in the clip: inside it, the same pixels as a drawing
// of everything, also after far paragraphs gave up their glyphs and were shaped again. The
// stacked marks and the glow reach beyond their lines into the clip.
TEST(TextAppendTest, DrawingInsideTheClipMatchesDrawingEverything) {
    TextField field;
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setWidth(300);
    field.setAutoSize(TextField::AutoSize::Left);
    field.setGlow(GlowFilter{0x00FF00, 1, 4, 4, 2});
    for (int i = 0; i < 700; ++i) {
        field.appendHtmlText("<font size=\"" + std::to_string(16 + i % 3 * 6) +
                             "\" color=\"#FFCC00\">第" + std::to_string(i) +
                             "行 gjpqy ÅÉ q\u0303\u0303\u0303\u0303\u0303\u0323\u0323\u0323" +
                             (i % 4 == 0 ? " and a tail long enough to wrap" : "") + "</font>");
    }
    const int height = static_cast<int>(field.height());
    Surface everything(300, height);
    paintWindow(field, everything, 0, height);
    struct Window {
        int top;
        int height;
    };
    const Window windows[] = {{37, 83}, {height - 95, 95}, {height / 2 + 5, 61}, {37, 83}};
    Surface window(300, height);
    for (const Window& w : windows) {
        paintWindow(field, window, w.top, w.height);
        EXPECT_EQ(window.rows(w.top, w.top + w.height), everything.rows(w.top, w.top + w.height))
            << "rows from " << w.top;
    }
    const LineMetrics first = field.getLineMetrics(0);
    EXPECT_EQ(field.getCharIndexAtPoint(4, first.y + 4), 0u);
}

// A log that drops its oldest display lines, a paragraph's first lines at a time and again from
// what is left of it, draws, measures and hits as its remaining text laid out anew: also where
// the oldest paragraphs had given up their glyphs, where text right to left would take another
// direction once the text before it goes, and with marks and a glow reaching beyond the lines.
TEST(TextAppendTest, ALogTrimmedAtLineStartsDrawsAsItsRemainingTextLaidOutAnew) {
    const auto entry = [](int i) -> std::string {
        const std::string n = std::to_string(i);
        switch (i % 5) {
            case 0:
                return "<p><font color=\"#FFCC00\">第" + n +
                       "行，一二三四五六七八九十一二三四五六七八九十</font></p>";
            case 1:
                return "<p>" + n + " short</p>";
            case 2:
                return "<p align=\"center\">" + n +
                       " centred words that wrap over three lines or so in the box "
                       "q\u0303\u0303\u0303</p>";
            case 3:
                return "<p>" + n +
                       " aaaa bbbb cccc dddd eeee ffff gggg שלום עולם שלום עולם שלום עולם</p>";
            default:
                return "<textformat leading=\"4\"><p><a href=\"event:" + n + "\"><u>" + n +
                       "号</u></a>：spaced lines that wrap once or twice here</p></textformat>";
        }
    };
    // kept: trimmed layouts kept; anew: laid out again after every change.
    TextField kept;
    TextField anew;
    for (TextField* field : {&kept, &anew}) {
        setUp(*field, {240, true, TextField::AutoSize::None, false});
        field->setHeight(300);
        field->setGlow(GlowFilter{0x00FF00, 1, 4, 4, 2});
        for (int i = 0; i < 300; ++i) {
            field->appendHtmlText(entry(i));
        }
    }
    Surface keptImage(240, 300);
    Surface anewImage(240, 300);
    for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE(round);
        const std::size_t cut = kept.getLineOffset(1 + round % 3);
        for (TextField* field : {&kept, &anew}) {
            field->replaceText(0, cut, "");
            if (round % 2 == 1) {
                field->appendHtmlText(entry(300 + round));
            }
        }
        anew.setDisplayAsPassword(true);  // lays out the whole text again
        anew.setDisplayAsPassword(false);
        EXPECT_EQ(kept.text(), anew.text());
        for (const std::size_t scroll : {std::size_t{1}, std::size_t{4}, kept.maxScrollV()}) {
            kept.setScrollV(scroll);
            anew.setScrollV(scroll);
            expectSameLayout(snapshot(kept), snapshot(anew));
            paintWindow(kept, keptImage, 0, 300);
            paintWindow(anew, anewImage, 0, 300);
            EXPECT_EQ(keptImage.rows(0, 300), anewImage.rows(0, 300)) << "scrolled to " << scroll;
        }
    }
}

// A log lays its lines out only when read or drawn: read after every line, every seventh, or only
// at the end (the many unread lines then going before they are laid out), it holds the same
// text and runs, scrolls, measures and draws the same, through trims that cut paragraphs of
// mixed sizes at their display lines, with empty and centred paragraphs among them.
TEST(TextAppendTest, ALogReadSeldomHoldsAndDrawsWhatALogReadAfterEveryLineDoes) {
    const auto entry = [](int i) {
        const std::string size = std::to_string(16 + i % 3 * 8);
        return std::string(i % 5 == 3 ? "<font size=\"40\"><p></p></font>" : "") +
               (i % 9 == 4 ? "<p align=\"center\">" : "<p>") + "<font size=\"" + size +
               "\" color=\"#" + (i % 2 == 0 ? "FFCC00" : "00D8FF") + "\">【信息】第" +
               std::to_string(i) + "行" +
               (i % 4 == 1 ? "，一二三四五六七八九十一二三四五六七八九十一二三四五" : "") +
               "</font></p>";
    };
    constexpr std::size_t kLinesAbove = 6;
    TextField everyLine;
    TextField everySeventh;
    TextField atTheEnd;
    for (TextField* field : {&everyLine, &everySeventh, &atTheEnd}) {
        setUp(*field, {240, true, TextField::AutoSize::None, false});
        field->keepAsLog(kLinesAbove);
    }
    Surface image(240, 90);
    Surface expected(240, 90);
    for (int i = 0; i < 120; ++i) {
        everyLine.appendHtmlText(entry(i));
        everySeventh.appendHtmlText(entry(i));
        atTheEnd.appendHtmlText(entry(i));
        EXPECT_EQ(everyLine.scrollV(), everyLine.maxScrollV());
        if (i % 7 == 6) {
            paintWindow(everySeventh, image, 0, 90);
        }
    }
    EXPECT_EQ(everyLine.maxScrollV(), kLinesAbove + 1);
    EXPECT_EQ(everyLine.text().find("第0行"), std::string::npos);
    paintWindow(everyLine, expected, 0, 90);
    for (TextField* field : {&everySeventh, &atTheEnd}) {
        EXPECT_EQ(field->text(), everyLine.text());
        EXPECT_EQ(field->runs(), everyLine.runs());
        EXPECT_EQ(field->scrollV(), everyLine.scrollV());
        expectSameLayout(snapshot(*field), snapshot(everyLine));
        paintWindow(*field, image, 0, 90);
        EXPECT_EQ(image.rows(0, 90), expected.rows(0, 90));
    }
}

// A field set again lays its new text out in the pango layouts its old text used: whatever the
// old text, format, box or wrapping, it measures, hits and draws as a field that only ever held
// the new text.
TEST(TextAppendTest, AFieldSetAgainLaysOutAndDrawsAsAFieldSetOnce) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;  // HTML when it starts with '<'
        FieldSetup setup;
        double size;
    };
    const std::string longLine = "第3号玩家请发言，一二三四五六七八九十 and words to wrap on";
    const Case cases[] = {
        {"wrapped to one line",
         longLine,
         "第4号",
         {200, true, TextField::AutoSize::None, false},
         22},
        {"one line to wrapped",
         "第4号",
         longLine,
         {200, true, TextField::AutoSize::None, false},
         22},
        {"paragraphs to fewer",
         "一\n二\n三\n四\n五",
         "六\n" + longLine,
         {200, false, TextField::AutoSize::Left, false},
         22},
        {"pieces to one",
         "<font color=\"#FF0000\" size=\"30\">红</font><u>下划线</u>",
         "plain",
         {200, false, TextField::AutoSize::None, false},
         22},
        {"one to pieces",
         "plain",
         "<p align=\"center\"><font color=\"#FF0000\" size=\"30\">红</font><u>下</u></p>",
         {200, true, TextField::AutoSize::None, false},
         22},
        {"bigger font",
         "第4号玩家",
         "第5号玩家",
         {200, false, TextField::AutoSize::Center, false},
         40},
        {"password", "secret", "longer secret", {200, false, TextField::AutoSize::None, true}, 22},
    };
    Surface image(200, 90);
    Surface expected(200, 90);
    const auto setText = [](TextField& field, const std::string& text) {
        if (text.starts_with('<')) {
            field.setHtmlText(text);
        } else {
            field.setText(text);
        }
    };
    for (const Case& c : cases) {
        TextField again;
        setUp(again, {200, !c.setup.wordWrap, TextField::AutoSize::None, false});
        setText(again, c.before);
        paintWindow(again, image, 0, 90);
        setUp(again, c.setup);
        TextFormat format = again.defaultTextFormat();
        format.size = c.size;
        again.setDefaultTextFormat(format);
        setText(again, c.after);

        TextField once;
        setUp(once, c.setup);
        once.setDefaultTextFormat(format);
        setText(once, c.after);
        SCOPED_TRACE(c.name);
        expectSameLayout(snapshot(again), snapshot(once));
        paintWindow(again, image, 0, 90);
        paintWindow(once, expected, 0, 90);
        EXPECT_EQ(image.rows(0, 90), expected.rows(0, 90));
    }
}

// Paints the rows [top, top + the surface's height) of a layout.
void paintRows(const TextLayout& layout, const Surface& target, double top) {
    cairo_t* cr = cairo_create(target.surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_translate(cr, 0, -top);
    cairo_rectangle(cr, 0, top, cairo_image_surface_get_width(target.surface),
                    cairo_image_surface_get_height(target.surface));
    cairo_clip(cr);
    layout.paint(cr);
    cairo_destroy(cr);
}

// A long log holds pango layouts only for the paragraphs drawn or added last; one that gave its
// layout up draws, when it scrolls back into view, the pixels of a layout that never did, and
// still hits its characters.
TEST(TextAppendTest, ALongLogHoldsLayoutsOnlyForTheParagraphsInUse) {
    const auto line = [](int i) {
        TextFormat format;
        format.size = 16 + i % 3 * 6;
        format.color = 0x102030u * static_cast<uint32_t>(i % 7 + 1);
        format.bold = i % 4 == 0;
        format.underline = i % 5 == 0;
        format.font = i % 6 == 0 ? "DejaVu Serif" : TextFormat::kDefaultFont;
        return std::vector<TextRun>{
            {std::string(i > 0 ? "\n" : "") + "【信息】第" + std::to_string(i) +
                 "行 gjpqy q\u0303\u0323" +
                 (i % 3 == 0 ? " with a tail that wraps at this width" : ""),
             format},
            {" 号玩家", TextFormat{}}};
    };
    constexpr int kShortLines = 30;
    // The layouts read their text again from these when they lay a paragraph out anew.
    std::vector<TextRun> shortText = line(0);
    std::vector<TextRun> longText = line(0);
    TextLayout shortLog(shortText, 300, true);
    TextLayout longLog(longText, 300, true);
    const auto append = [](std::vector<TextRun>& text, TextLayout& layout,
                           const std::vector<TextRun>& added) {
        text.insert(text.end(), added.begin(), added.end());
        layout.append(added);
    };
    for (int i = 1; i < 3000; ++i) {
        if (i < kShortLines) {
            append(shortText, shortLog, line(i));
        }
        append(longText, longLog, line(i));
    }
    EXPECT_EQ(shortLog.heldLayoutCount(), static_cast<std::size_t>(kShortLines));
    EXPECT_LE(longLog.heldLayoutCount(), TextLayout::kHeldLayouts);

    Surface view(300, 200);
    Surface expected(300, 200);
    paintRows(shortLog, expected, 40);
    const double bottom = longLog.textHeight() - 200;
    for (const double top : {40.0, bottom, longLog.textHeight() / 2, 40.0}) {
        paintRows(longLog, view, top);
        EXPECT_LE(longLog.heldLayoutCount(), TextLayout::kHeldLayouts) << "rows from " << top;
        if (top == 40) {
            EXPECT_EQ(view.rows(0, 200), expected.rows(0, 200));
        }
    }
    const LineMetrics first = longLog.line(0);
    EXPECT_EQ(longLog.charIndexAt({first.x + 2, first.y + first.height / 2}), 0u);
    const std::size_t far = longLog.lineCount() - 1;
    paintRows(longLog, view, 40);
    const LineMetrics last = longLog.line(far);
    EXPECT_EQ(longLog.charIndexAt({last.x + 1, last.y + 2}), last.offset);
}

// The heap that a log of count chat lines holds once laid out.
int64_t heapOfLog(int count) {
    const int64_t before = platform::testing::heapBytes();
    TextField log;
    log.setMultiline(true);
    log.setWordWrap(true);
    log.setWidth(480);
    log.setHeight(200);
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        log.appendHtmlText("<p><font color=\"#00d8ff\">【公告】第" + n +
                           "号</font>玩家请发言 line " + n + "</p>");
    }
    log.numLines();
    return platform::testing::heapBytes() - before;
}

// A long log keeps each line's text and measures, and pango layouts only for the lines in use:
// a line adds much less than a pango layout of its own would hold, a kilobyte and more, and as
// much at the end of a long log as of a short one.
TEST(TextAppendTest, ALogGrowsByItsLinesTextAndMeasuresOnly) {
    heapOfLog(10);  // loads the fonts
    const int64_t small = heapOfLog(1000);
    const int64_t middle = heapOfLog(3000);
    const int64_t large = heapOfLog(9000);
    const double early = static_cast<double>(middle - small) / 2000;
    const double late = static_cast<double>(large - middle) / 6000;
    EXPECT_LT(late, early * 1.25);
    EXPECT_LT(late, 1024);
}

TEST(RecentIndicesTest, GivesUpTheLeastRecentlyUsedIndex) {
    RecentIndices recent(3);
    EXPECT_EQ(recent.use(1), std::nullopt);
    EXPECT_EQ(recent.use(2), std::nullopt);
    EXPECT_EQ(recent.use(3), std::nullopt);
    EXPECT_EQ(recent.use(1), std::nullopt);  // used again: goes round once more
    EXPECT_EQ(recent.use(4), 2u);
    EXPECT_EQ(recent.use(5), 3u);
    recent.forget(1);
    EXPECT_EQ(recent.use(6), std::nullopt);
    EXPECT_EQ(recent.use(7), 4u);
}

TEST(RecentIndicesTest, DroppingTheFirstIndicesNumbersTheOthersLower) {
    RecentIndices recent(3);
    recent.use(0);
    recent.use(1);
    recent.use(2);
    recent.use(0);
    recent.dropBelow(1);  // 1 and 2 are now 0 and 1, the old 0 is gone
    EXPECT_EQ(recent.use(1), std::nullopt);
    EXPECT_EQ(recent.use(5), std::nullopt);
    EXPECT_EQ(recent.use(6), 0u);
    recent.dropBelow(2);  // 1, 5 and 6 are now -, 3 and 4
    EXPECT_EQ(recent.use(3), std::nullopt);
    EXPECT_EQ(recent.use(7), std::nullopt);
    EXPECT_EQ(recent.use(8), 4u);
}

}  // namespace
