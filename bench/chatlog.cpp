// The table's chat logs under load: one judge line appended after 100, 1,000 and 10,000 lines,
// to the bottom log (a plain text field that keeps 49 lines above its window; also with lines
// of one, two and three display lines in turn, so that its trims cut through paragraphs) and to a
// log of the room-chat panel (GPU text of at most 101 entries, scrolled to the newest as its timer
// would), beside a bare reference that lays out the same line with pango alone, in the same
// run. Peak memory is reported per log size as the resident growth of building it.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "zado/ui/tablechat/ChatLineMarkup.h"
#include "zado/ui/tablechat/GameChatContentText.h"
#include "zado/ui/tablechat/PlayerGameChatContentText.h"
#include "zado/util/TableVariant.h"

using zado::ui::tablechat::ChatEntry;
using zado::ui::tablechat::ChatLineMarkup;
using zado::ui::tablechat::GameChatContentText;
using zado::ui::tablechat::PlayerGameChatContentText;

namespace {

constexpr double kLogWidth = 475;
constexpr double kLogHeight = 135;

std::string judgeText(int i) {
    return "【信息】:" + std::to_string(i % 16 + 1) + "号玩家投给了" +
           std::to_string((i + 3) % 16 + 1) + "号玩家 第" + std::to_string(i) + "票";
}

// One, two and three display lines in turn.
std::string mixedText(int i) {
    switch (i % 3) {
        case 0:
            return "【信息】:天亮了";
        case 1:
            return judgeText(i);
        default:
            return judgeText(i) + " " + judgeText(i + 1);
    }
}

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

// The room-chat log schedules its scroll on the loop's clock.
struct ManualLoop {
    ManualLoop() { platform::EventLoop::setCurrent(&loop); }
    ~ManualLoop() { platform::EventLoop::setCurrent(nullptr); }
    ManualLoop(const ManualLoop&) = delete;
    ManualLoop& operator=(const ManualLoop&) = delete;
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
};

std::unique_ptr<PlayerGameChatContentText> logOf(int lines, std::string (*text)(int) = judgeText) {
    auto log =
        std::make_unique<PlayerGameChatContentText>(zado::util::TableVariant::current().catalogue);
    log->setTextWidthAndHeight(kLogWidth, kLogHeight);
    log->initChatText("");
    for (int i = 0; i < lines; ++i) {
        log->setChatText(ChatLineMarkup::judgeLine(text(i)));
    }
    return log;
}

void appendToBottomLog(benchmark::State& state, std::string (*text)(int)) {
    const int lines = static_cast<int>(state.range(0));
    const long before = residentKilobytes();
    auto log = logOf(lines, text);
    state.counters["log_rss_MB"] = (residentKilobytes() - before) / 1024.0;
    int next = lines;
    for (auto _ : state) {
        log->setChatText(ChatLineMarkup::judgeLine(text(next++)));
        benchmark::DoNotOptimize(log->field().scrollV());
    }
}

void BM_AppendChatLine(benchmark::State& state) {
    appendToBottomLog(state, judgeText);
}
BENCHMARK(BM_AppendChatLine)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

// Per line of the mix; its reference is the bare pango line of the same mix.
void BM_AppendMixedChatLine(benchmark::State& state) {
    appendToBottomLog(state, mixedText);
}
BENCHMARK(BM_AppendMixedChatLine)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(501)
    ->Unit(benchmark::kMicrosecond);

void appendTo(GameChatContentText& log, int i) {
    log.addHtmlText(ChatEntry{ChatLineMarkup::judgeLine(judgeText(i)), true});
    const auto& text = *log.scrollText();
    log.scrollText()->setScrollPosition(text.maxScrollPosition());
}

void BM_AppendRoomChatLine(benchmark::State& state) {
    ManualLoop manual;
    const int lines = static_cast<int>(state.range(0));
    const long before = residentKilobytes();
    GameChatContentText log(nullptr, manual.loop);
    log.clearChatContentText(ChatLineMarkup::voiceTableBanner());
    for (int i = 0; i < lines; ++i) {
        appendTo(log, i);
    }
    state.counters["log_rss_MB"] = (residentKilobytes() - before) / 1024.0;
    int next = lines;
    for (auto _ : state) {
        appendTo(log, next++);
        benchmark::DoNotOptimize(log.entryCount());
    }
}
BENCHMARK(BM_AppendRoomChatLine)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

// The bare reference: one line laid out by pango alone, at the log's width and base size.
void layOutWithPango(benchmark::State& state, std::string (*text)(int)) {
    PangoFontMap* fontMap = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(fontMap);
    int next = 0;
    for (auto _ : state) {
        PangoLayout* layout = pango_layout_new(context);
        const std::string markup = "<span font=\"Noto Sans CJK SC 27px\" foreground=\"#5656b0\">" +
                                   text(next++) + "</span>";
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

void BM_ReferencePangoLine(benchmark::State& state) {
    layOutWithPango(state, judgeText);
}
BENCHMARK(BM_ReferencePangoLine)->Iterations(500)->Unit(benchmark::kMicrosecond);

void BM_ReferencePangoMixedLine(benchmark::State& state) {
    layOutWithPango(state, mixedText);
}
BENCHMARK(BM_ReferencePangoMixedLine)->Iterations(501)->Unit(benchmark::kMicrosecond);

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

// Whichever benchmark ran first in a cold process measured up to twice the time of the same work
// run later: appending to a log for a while first puts every benchmark on the same footing.
void warmUp() {
    auto log = logOf(0);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    for (int i = 0; std::chrono::steady_clock::now() < end; ++i) {
        log->setChatText(ChatLineMarkup::judgeLine(mixedText(i)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    warmUp();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
