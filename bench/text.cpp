/*
 * Times and weighs the client's text classes, GpuHtmlText and TextField, against bare pango and
 * cairo working on comparable text. Both sides draw their chat lines from one generator, which is
 * wrapped as HTML for the log and as pango markup for the reference, so the wording stays equal.
 * Logs are built before the timed loops in the append and frame benchmarks, but inside them in the
 * memory ones, where building is the thing measured. The pango references share one context that
 * lives for the whole process. Memory figures are read for the whole process, so what ran earlier
 * can influence them.
 */
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <malloc.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/GpuHtmlText.h"
#include "platform/display/TextField.h"

using namespace platform;

namespace {

constexpr double kChatWidth = 680;
constexpr double kChatHeight = 400;
constexpr int kLineSize = 26;

std::string lineText(int i) {
    return "【公告】第" + std::to_string(i % 16 + 1) + "号玩家请发言 chat line number " +
           std::to_string(i);
}

std::string chatEntry(int i) {
    return "<p><font size=\"+1\" color=\"#00d8ff\">" + lineText(i) + "</font></p>";
}

// The base size is 25 and each entry asks for "+1", a relative size, which matches the 26 px of
// the pango reference.
std::unique_ptr<GpuHtmlText> chatLog(int lines) {
    auto log = std::make_unique<GpuHtmlText>(kChatWidth, kChatHeight);
    TextFormat base;
    base.size = kLineSize - 1;
    base.color = 0xFFFFFF;
    log->field().setDefaultTextFormat(base);
    for (int i = 0; i < lines; ++i) {
        log->appendHtmlText(chatEntry(i));
    }
    // Has to follow the last append, since the scroll limit depends on the lines already in the
    // log.
    log->setScrollPosition(log->maxScrollPosition());
    return log;
}

std::unique_ptr<TextField> plainLog(int lines) {
    auto field = std::make_unique<TextField>();
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setWidth(kChatWidth);
    field->setHeight(kChatHeight);
    TextFormat base;
    base.size = kLineSize;
    field->setDefaultTextFormat(base);
    for (int i = 0; i < lines; ++i) {
        // The first line gets no newline before it; otherwise the field would begin with an empty
        // line.
        field->appendText((i > 0 ? "\n" : "") + lineText(i));
    }
    return field;
}

// The second figure in statm is the resident set in pages. The factor 4 holds for 4 KiB pages:
// 2560 pages give 10240 KB.
long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

// The bare reference: pango alone, with the context settings the client uses.
PangoContext* referenceContext() {
    // Built on the first call and kept until the process ends, so later lines reuse its font map
    // and the fonts already loaded there.
    static PangoContext* context = [] {
        PangoFontMap* fontMap = pango_cairo_font_map_new();
        PangoContext* created = pango_font_map_create_context(fontMap);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(created, options);
        cairo_font_options_destroy(options);
        return created;
    }();
    return context;
}

// The caller owns the returned layout and must unref it. The text goes into the markup unescaped,
// which works because lineText produces no markup characters.
PangoLayout* referenceLine(int i) {
    PangoLayout* layout = pango_layout_new(referenceContext());
    const std::string markup = "<span font=\"Noto Sans CJK SC " + std::to_string(kLineSize) +
                               "px\" foreground=\"#00d8ff\">" + lineText(i) + "</span>";
    pango_layout_set_markup(layout, markup.c_str(), -1);
    // Pango takes widths in its own units, 1024 to a pixel: (680 - 4) * 1024 = 692224. The 4
    // pixels leave 2 on either side.
    pango_layout_set_width(layout, static_cast<int>((kChatWidth - 4) * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    PangoRectangle logical;
    // Pango puts off laying out until a result is asked for. Without this call the caller would
    // time little more than setting the properties.
    pango_layout_get_extents(layout, nullptr, &logical);
    return layout;
}

// The log grows by the iterations' lines; a cost that grows with the history would show as
// a difference between the three sizes.
void BM_GpuHtmlTextAppend(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    auto log = chatLog(lines);
    int next = lines;
    for (auto _ : state) {
        log->appendHtmlText(chatEntry(next++));
        benchmark::DoNotOptimize(log->maxScrollPosition());
    }
}
// The iteration count is fixed so that the growth is known: the logs go from 100 to 400 lines and
// from 10000 to 10300.
BENCHMARK(BM_GpuHtmlTextAppend)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

void BM_TextFieldAppend(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    auto field = plainLog(lines);
    int next = lines;
    for (auto _ : state) {
        field->appendText("\n" + lineText(next++));
        // Asking for the scroll limit inside the loop brings any layout that depends on it into
        // the measured time.
        benchmark::DoNotOptimize(field->maxScrollV());
    }
}
BENCHMARK(BM_TextFieldAppend)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

void BM_ReferenceLayOutOneLine(benchmark::State& state) {
    int next = 0;
    for (auto _ : state) {
        PangoLayout* layout = referenceLine(next++);
        g_object_unref(layout);
    }
}
BENCHMARK(BM_ReferenceLayOutOneLine)->Unit(benchmark::kMicrosecond);

// Owns its surface and releases it once, hence no copying: two copies would destroy the same
// surface twice.
struct Frame {
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(kChatWidth), static_cast<int>(kChatHeight));
    Frame() = default;
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() { cairo_surface_destroy(surface); }
    // Covers the previous frame with black, so that text doesn't pile up over iterations. The
    // caller must destroy the returned context; both drawing benchmarks include this clearing in
    // their time.
    cairo_t* begin() const {
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        return cr;
    }
};

// What the renderer does for the chat box: clip to its scroll window, draw the text view.
void BM_ChatFrame10000Lines(benchmark::State& state) {
    auto log = chatLog(10000);
    const double scroll = log->scrollPosition();
    Frame frame;
    for (auto _ : state) {
        cairo_t* cr = frame.begin();
        cairo_translate(cr, 0, -scroll);
        // The rectangle is in log coordinates because the translation is already in force: with a
        // scroll of 5000, rows 5000 to 5400 land on surface rows 0 to 400.
        cairo_rectangle(cr, 0, scroll, kChatWidth, kChatHeight);
        cairo_clip(cr);
        log->field().paintContent(cr);
        cairo_destroy(cr);
    }
    // Counts the whole log, while the counter of the same name in the reference below counts only
    // the layouts it draws.
    state.counters["lines"] = static_cast<double>(log->field().numLines());
}
BENCHMARK(BM_ChatFrame10000Lines)->Unit(benchmark::kMicrosecond);

void BM_ReferenceDrawVisibleLines(benchmark::State& state) {
    std::vector<PangoLayout*> visible;
    double height = 0;
    // Adds lines until they fill the 400 pixels, so the last one may reach past the bottom edge.
    // Laying out happens here, ahead of the timed loop, which then measures drawing.
    for (int i = 0; height < kChatHeight; ++i) {
        visible.push_back(referenceLine(i));
        PangoRectangle logical;
        pango_layout_get_extents(visible.back(), nullptr, &logical);
        height += logical.height / PANGO_SCALE;
    }
    Frame frame;
    for (auto _ : state) {
        cairo_t* cr = frame.begin();
        double y = 0;
        for (PangoLayout* layout : visible) {
            cairo_move_to(cr, 2, y);
            pango_cairo_show_layout(cr, layout);
            PangoRectangle logical;
            pango_layout_get_extents(layout, nullptr, &logical);
            // Integer division drops the fraction of a pixel, just as in the loop that chose the
            // lines, so both arrive at the same positions.
            y += logical.height / PANGO_SCALE;
        }
        cairo_destroy(cr);
    }
    for (PangoLayout* layout : visible) {
        g_object_unref(layout);
    }
    state.counters["lines"] = static_cast<double>(visible.size());
}
BENCHMARK(BM_ReferenceDrawVisibleLines)->Unit(benchmark::kMicrosecond);

// A paragraph with no break point in it, as a hostile chat line or name is: the time per
// character stays flat as the text grows, where bare pango's grows with the length.
void unbrokenParagraph(benchmark::State& state,
                       const std::function<void(const std::string&)>& layOut) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'a');
    for (auto _ : state) {
        layOut(text);
    }
    // The inverted rate is time divided by iterations times characters: 1024 characters laid out
    // in 2.048 ms show as 2 microseconds each.
    state.counters["s_per_char"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_UnbrokenParagraph(benchmark::State& state) {
    // A new field for each iteration, so its construction counts too. The width is set before the
    // text, and the line count is read so that wrapping is part of the work.
    unbrokenParagraph(state, [](const std::string& text) {
        TextField field;
        field.setMultiline(true);
        field.setWordWrap(true);
        field.setWidth(kChatWidth);
        field.setText(text);
        benchmark::DoNotOptimize(field.numLines());
    });
}
BENCHMARK(BM_UnbrokenParagraph)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Unit(benchmark::kMillisecond);

void BM_ReferenceUnbrokenParagraph(benchmark::State& state) {
    unbrokenParagraph(state, [](const std::string& text) {
        PangoLayout* layout = pango_layout_new(referenceContext());
        pango_layout_set_width(layout, static_cast<int>((kChatWidth - 4) * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
        benchmark::DoNotOptimize(pango_layout_get_line_count(layout));
        g_object_unref(layout);
    });
}
BENCHMARK(BM_ReferenceUnbrokenParagraph)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond);

std::size_t heapInUse() {
    // Large blocks (a log's long arrays) are mapped apart from the heap's arena.
    const auto info = mallinfo2();
    // Both parts are needed: an array that grows large enough to be mapped leaves the first figure
    // and appears in the second.
    return info.uordblks + info.hblkhd;
}

// Memory that a log holds (fonts loaded on the first line included; run each alone), against
// the same lines held as pango layouts and as bare text with a height each. The heap a line
// holds counts what stays allocated once the log is built, without the fonts, which the
// log's first line loads before the count starts.
void BM_LogMemory(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const long before = residentKilobytes();
        // The resident count starts before this first line and so includes the fonts; the heap
        // count starts after it and leaves them out.
        auto log = chatLog(1);
        const std::size_t heapBefore = heapInUse();
        for (int i = 1; i < lines; ++i) {
            log->appendHtmlText(chatEntry(i));
        }
        log->setScrollPosition(log->maxScrollPosition());
        state.counters["rss_MB"] = (residentKilobytes() - before) / 1024.0;
        state.counters["heap_B_per_line"] =
            static_cast<double>(heapInUse() - heapBefore) / std::max(1, lines - 1);
        benchmark::DoNotOptimize(log->field().numLines());
    }
}
BENCHMARK(BM_LogMemory)->Arg(10)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReferenceLayoutsMemory(benchmark::State& state) {
    for (auto _ : state) {
        const long before = residentKilobytes();
        std::vector<PangoLayout*> layouts;
        for (int i = 0; i < state.range(0); ++i) {
            layouts.push_back(referenceLine(i));
        }
        // Read while the layouts are still held; they are released only afterwards.
        state.counters["rss_MB"] = (residentKilobytes() - before) / 1024.0;
        for (PangoLayout* layout : layouts) {
            g_object_unref(layout);
        }
    }
}
BENCHMARK(BM_ReferenceLayoutsMemory)
    ->Arg(10)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The lean floor of a log's memory: each line's text and its height, nothing else.
void BM_ReferenceTextAndHeightsMemory(benchmark::State& state) {
    for (auto _ : state) {
        const std::size_t heapBefore = heapInUse();
        // Nothing is reserved, so spare capacity left by the vectors' growth counts towards the
        // bytes per line.
        std::vector<std::string> texts;
        std::vector<double> heights;
        for (int i = 0; i < state.range(0); ++i) {
            texts.push_back(lineText(i));
            heights.push_back(kLineSize * 1.5);
        }
        state.counters["heap_B_per_line"] =
            static_cast<double>(heapInUse() - heapBefore) / static_cast<double>(state.range(0));
        benchmark::DoNotOptimize(texts.data());
        benchmark::DoNotOptimize(heights.data());
    }
}
BENCHMARK(BM_ReferenceTextAndHeightsMemory)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
