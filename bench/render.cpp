#include <benchmark/benchmark.h>

#include <cairo.h>

#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

std::shared_ptr<Picture> tile(int size, double red) {
    auto picture = Picture::create(size, size);
    cairo_t* cr = cairo_create(picture->surface());
    cairo_set_source_rgba(cr, red, 0.4, 0.8, 0.9);
    cairo_paint(cr);
    cairo_destroy(cr);
    return picture;
}

// A busy screen: 300 pictures in a grid and 60 lines of mixed Chinese and Latin text.
void buildScreen(Stage& stage) {
    auto small = tile(40, 0.2);
    auto large = tile(88, 0.9);
    for (int i = 0; i < 300; ++i) {
        auto bitmap = stage.addChild(std::make_shared<Bitmap>(i % 3 == 0 ? large : small));
        bitmap->setPosition((i % 15) * 48.0, (i / 15) * 64.0);
    }
    TextFormat format;
    format.size = 24;
    format.color = 0xFFFFFF;
    for (int i = 0; i < 60; ++i) {
        auto field = stage.addChild(std::make_shared<TextField>());
        field->setDefaultTextFormat(format);
        field->setWidth(340);
        field->setHeight(34);
        field->setPosition((i % 2) * 360.0, (i / 2) * 42.0);
        field->setText("第" + std::to_string(i + 1) + "号玩家请发言 table " + std::to_string(i));
    }
}

void BM_FullRedraw(benchmark::State& state) {
    Stage stage;
    buildScreen(stage);
    Renderer renderer(stage, 720, 1280);
    renderer.render();  // lays out the text once, as the first frame does
    for (auto _ : state) {
        renderer.render();
        benchmark::DoNotOptimize(renderer.frame().surface());
    }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame(benchmark::State& state) {
    Stage stage;
    buildScreen(stage);
    Renderer renderer(stage, 720, 1280);
    renderer.render();
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderer.renderIfChanged());
    }
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
