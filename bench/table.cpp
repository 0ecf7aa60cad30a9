// Frames of the table screen with sixteen seated players, chat lines and the countdown running,
// beside the bare floor of the same frame: copying the finished picture onto a 720 x 1280 image.
// A chat line appended and the next frame drawn, beside pango and cairo laying the line out once
// and redrawing the bottom log's box over the same background.
// Run: build/bench_table
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>
#include <sys/resource.h>

#include <deque>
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
#include "zado/util/TableVariant.h"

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

std::string chatWords(int line) {
    return "我是民,可以排水 " + std::to_string(line);
}

std::string chatLine(int line) {
    return zado::ui::tablechat::ChatLineMarkup::paragraph(
        {{"#fffedc", "【公共】"}, {"#fffedc", "玩家3:"}, {"#fffedc", chatWords(line)}});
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
        pane = stage.addChild(std::make_shared<zado::ui::table::GamePane>(
            nullptr, zado::util::TableVariant::current(), loop));
        pane->initNewGameUI(34);
        pane->initAllText("");
        pane->setGameRoomTextUI("34", "语音房", "", 0);
        for (int seat = 0; seat < kSeats; ++seat) {
            pane->setRenWuMessage("", seat, "玩家" + std::to_string(seat + 1), "0", seat % 5 == 4,
                                  "0;1;2;3;4;5;6;7;8;9;1;11;12;13;14;15;4", seat + 1, "", "0", 0);
        }
        pane->showFangZhuByIndex(0);
        for (int line = 0; line < kChatLines; ++line) {
            pane->addChatText(chatLine(line));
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

// The line goes to the bottom log and the room chat's history (closed, so not drawn); the frame
// redraws the bottom log's box.
void BM_TableChatLineFrame(benchmark::State& state) {
    FullTable table;
    platform::Renderer renderer(table.stage, kWidth, kHeight);
    renderer.render();
    int line = kChatLines;
    for (auto _ : state) {
        table.pane->addChatText(chatLine(line++));
        renderer.renderIfChanged();
    }
    state.counters["drawnPixels"] = renderer.drawnArea().width * renderer.drawnArea().height;
    reportPeakMemory(state);
}
BENCHMARK(BM_TableChatLineFrame)->Unit(benchmark::kMicrosecond);

// The bare reference: the line laid out once by pango at the bottom log's width and font, the
// lines that fit kept, and the box the frame above redraws painted from the table's picture
// with the lines drawn over it from the bottom up.
void BM_BareChatLineFrame(benchmark::State& state) {
    constexpr double kLogX = 320 + 2;
    constexpr double kLogY = 1044 + 2;
    constexpr double kLogWidth = 395 - 4;
    constexpr double kLogHeight = 210 - 4;
    FullTable table;
    platform::Renderer renderer(table.stage, kWidth, kHeight);
    renderer.render();
    cairo_surface_t* background = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* copy = cairo_create(background);
    cairo_set_source_surface(copy, renderer.frame().surface(), 0, 0);
    cairo_paint(copy);
    cairo_destroy(copy);
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    std::deque<PangoLayout*> shown;
    double shownHeight = 0;
    const auto heightOf = [](PangoLayout* layout) {
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        return logical.height / static_cast<double>(PANGO_SCALE) + 2;
    };
    int line = kChatLines;
    for (auto _ : state) {
        PangoLayout* layout = pango_layout_new(context);
        const std::string markup =
            "<span font=\"Noto Sans CJK SC 27px\" foreground=\"#fffedc\">【公共】玩家3:" +
            chatWords(line++) + "</span>";
        pango_layout_set_markup(layout, markup.c_str(), -1);
        pango_layout_set_width(layout, static_cast<int>(kLogWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        shown.push_back(layout);
        shownHeight += heightOf(layout);
        while (shownHeight - heightOf(shown.front()) >= kLogHeight) {
            shownHeight -= heightOf(shown.front());
            g_object_unref(shown.front());
            shown.pop_front();
        }
        cairo_t* cr = cairo_create(frame);
        cairo_rectangle(cr, kLogX - 4, kLogY - 4, kLogWidth + 8, kLogHeight + 8);
        cairo_clip(cr);
        cairo_set_source_surface(cr, background, 0, 0);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 1, 0.996, 0.863);
        double y = kLogY + kLogHeight;
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            y -= heightOf(*it);
            cairo_move_to(cr, kLogX, y);
            pango_cairo_show_layout(cr, *it);
        }
        cairo_destroy(cr);
        cairo_surface_flush(frame);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(frame));
    }
    for (PangoLayout* layout : shown) {
        g_object_unref(layout);
    }
    g_object_unref(context);
    cairo_surface_destroy(frame);
    cairo_surface_destroy(background);
    reportPeakMemory(state);
}
BENCHMARK(BM_BareChatLineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
