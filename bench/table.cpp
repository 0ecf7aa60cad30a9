// Frames of the table screen with sixteen seated players, chat lines and the countdown running,
// beside the bare floor of the same frame: copying the finished picture onto a 720 x 1280 image.
// Run: build/bench_table
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/picture/Picture.h"
#include "platform/render/Renderer.h"
#include "zado/ui/table/GamePane.h"
#include "zado/ui/tablechat/ChatLineMarkup.h"
#include "zado/util/ApplicationConst.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kSeats = 16;
constexpr int kChatLines = 40;
constexpr int kCountdownTicks = 80;

void reportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRSS_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A full table of the voice variant at the day's speaking turns.
struct FullTable {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::Stage stage;
    std::shared_ptr<zado::ui::table::GamePane> pane;

    FullTable() {
        platform::EventLoop::setCurrent(&loop);
        zado::util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
        zado::util::ApplicationConst::CLIENTTYPE = "android";
        platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
        pane = stage.addChild(std::make_shared<zado::ui::table::GamePane>(nullptr));
        pane->initNewGameUI(34);
        pane->initAllText("");
        pane->setGameRoomTextUI("34", "语音房", "", 0);
        for (int seat = 0; seat < kSeats; ++seat) {
            pane->setRenWuMessage("", seat, "玩家" + std::to_string(seat + 1), "0", seat % 5 == 4,
                                  "0;1;2;3;4;5;6;7;8;9;1;11;12;13;14;15;4", seat + 1, "", "0", 0);
        }
        pane->showFangZhuByIndex(0);
        for (int line = 0; line < kChatLines; ++line) {
            pane->addChatText(zado::ui::tablechat::ChatLineMarkup::paragraph(
                {{"#fffedc", "【公共】"}, {"#fffedc", "玩家3:"}, {"#fffedc", "我是民,可以排水"}}));
        }
        pane->setChairChatPopText(2, "我是民,可以排水");
        pane->setTime(kCountdownTicks, 0);
        pane->showTime();
        loop.advance(10);
    }
    ~FullTable() {
        pane.reset();
        platform::ArtLibrary::reset();
        platform::EventLoop::setCurrent(nullptr);
    }
};

void BM_TableFullRedraw(benchmark::State& state) {
    FullTable table;
    platform::Renderer renderer(table.stage, kWidth, kHeight);
    for (auto _ : state) {
        renderer.render();
        benchmark::DoNotOptimize(renderer.frame().pixel(360, 640));
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_TableFullRedraw)->Unit(benchmark::kMillisecond);

void BM_TableCountdownFrame(benchmark::State& state) {
    FullTable table;
    platform::Renderer renderer(table.stage, kWidth, kHeight);
    renderer.render();
    int tick = 0;
    for (auto _ : state) {
        tick = (tick + 1) % kCountdownTicks;
        table.pane->setTime(kCountdownTicks, tick);
        renderer.renderIfChanged();
    }
    state.counters["drawnPixels"] = renderer.drawnArea().width * renderer.drawnArea().height;
    reportPeakMemory(state);
}
BENCHMARK(BM_TableCountdownFrame)->Unit(benchmark::kMicrosecond);

// The floor: the finished frame copied whole onto a screen-sized image.
void BM_BareFrameCopy(benchmark::State& state) {
    FullTable table;
    platform::Renderer renderer(table.stage, kWidth, kHeight);
    renderer.render();
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(screen);
        cairo_set_source_surface(cr, renderer.frame().surface(), 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(screen));
    }
    cairo_surface_destroy(screen);
    reportPeakMemory(state);
}
BENCHMARK(BM_BareFrameCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
