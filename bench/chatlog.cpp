// The table's bottom chat log under load: one judge line appended to logs of 100, 1,000 and
// 10,000 lines, beside a bare reference that lays out the same line with pango alone, in the
// same run. Peak memory is reported per log size as the resident growth of building it.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <fstream>
#include <memory>
#include <string>

#include "zado/ui/tablechat/ChatLineFormat.h"
#include "zado/ui/tablechat/PlayerGameChatContentText.h"

using zado::ui::tablechat::ChatLineFormat;
using zado::ui::tablechat::PlayerGameChatContentText;

namespace {

constexpr double kLogWidth = 475;
constexpr double kLogHeight = 135;

std::string judgeText(int i) {
    return "【信息】:" + std::to_string(i % 16 + 1) + "号玩家投给了" +
           std::to_string((i + 3) % 16 + 1) + "号玩家 第" + std::to_string(i) + "票";
}

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

std::unique_ptr<PlayerGameChatContentText> logOf(int lines) {
    auto log = std::make_unique<PlayerGameChatContentText>();
    log->setTextWidthAndHeight(kLogWidth, kLogHeight);
    log->initChatText("");
    for (int i = 0; i < lines; ++i) {
        log->setChatText(ChatLineFormat::judgeLine(judgeText(i)));
    }
    return log;
}

void BM_AppendChatLine(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const long before = residentKilobytes();
    auto log = logOf(lines);
    state.counters["log_rss_MB"] = (residentKilobytes() - before) / 1024.0;
    int next = lines;
    for (auto _ : state) {
        log->setChatText(ChatLineFormat::judgeLine(judgeText(next++)));
        benchmark::DoNotOptimize(log->field().scrollV());
    }
}
BENCHMARK(BM_AppendChatLine)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

// The bare reference: one line laid out by pango alone, at the log's width and base size.
void BM_ReferencePangoLine(benchmark::State& state) {
    PangoFontMap* fontMap = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(fontMap);
    int next = 0;
    for (auto _ : state) {
        PangoLayout* layout = pango_layout_new(context);
        const std::string markup = "<span font=\"Noto Sans CJK SC 27px\" foreground=\"#5656b0\">" +
                                   judgeText(next++) + "</span>";
        pango_layout_set_markup(layout, markup.c_str(), -1);
        pango_layout_set_width(layout, static_cast<int>((kLogWidth - 4) * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        benchmark::DoNotOptimize(logical.height);
        g_object_unref(layout);
    }
    g_object_unref(context);
    g_object_unref(fontMap);
}
BENCHMARK(BM_ReferencePangoLine)->Iterations(500)->Unit(benchmark::kMicrosecond);

void BM_PeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(logOf(static_cast<int>(state.range(0))).get());
    }
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> value;
            break;
        }
    }
    state.counters["peak_rss_MB"] = value / 1024.0;
}
BENCHMARK(BM_PeakMemory)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
