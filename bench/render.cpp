// Frames of the renderer beside bare cairo and pango doing the same drawing.
// Run: build/bench_render
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

#include "ProcessMemory.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kTiles = 300;
constexpr int kFields = 60;

std::shared_ptr<Picture> tile(int size, double red) {
    auto picture = Picture::create(size, size);
    cairo_t* cr = cairo_create(picture->surface());
    cairo_set_source_rgba(cr, red, 0.4, 0.8, 0.9);
    cairo_paint(cr);
    cairo_destroy(cr);
    return picture;
}

struct Tiles {
    std::shared_ptr<Picture> small = tile(40, 0.2);
    std::shared_ptr<Picture> large = tile(88, 0.9);
    const Picture& at(int i) const { return i % 3 == 0 ? *large : *small; }
    static double x(int i) { return (i % 15) * 48.0; }
    static double y(int i) { return (i / 15) * 64.0; }
};

double fieldX(int i) {
    return (i % 2) * 360.0;
}
double fieldY(int i) {
    return (i / 2) * 42.0;
}
std::string fieldText(int i, int round) {
    return "第" + std::to_string(i + 1) + "号玩家请发言 table " + std::to_string(round);
}

TextFormat screenFormat() {
    TextFormat format;
    format.size = 24;
    format.color = 0xFFFFFF;
    return format;
}

// A busy screen: 300 pictures in a grid and 60 lines of mixed Chinese and Latin text.
std::vector<std::shared_ptr<TextField>> buildScreen(Stage& stage, const Tiles& tiles) {
    for (int i = 0; i < kTiles; ++i) {
        auto bitmap =
            stage.addChild(std::make_shared<Bitmap>(i % 3 == 0 ? tiles.large : tiles.small));
        bitmap->setPosition(Tiles::x(i), Tiles::y(i));
    }
    std::vector<std::shared_ptr<TextField>> fields;
    for (int i = 0; i < kFields; ++i) {
        auto field = stage.addChild(std::make_shared<TextField>());
        field->setDefaultTextFormat(screenFormat());
        field->setWidth(340);
        field->setHeight(34);
        field->setPosition(fieldX(i), fieldY(i));
        field->setText(fieldText(i, i));
        fields.push_back(field);
    }
    return fields;
}

void BM_FullRedraw(benchmark::State& state) {
    Stage stage;
    const Tiles tiles;
    buildScreen(stage, tiles);
    Renderer renderer(stage, kWidth, kHeight);
    renderer.render();  // lays out the text once, as the first frame does
    for (auto _ : state) {
        renderer.render();
        benchmark::DoNotOptimize(renderer.frame().surface());
    }
    countMemory(state);
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

// One field of the busy screen shows a new text; the frame redraws what lies around it.
void BM_OneTextFieldChanged(benchmark::State& state) {
    Stage stage;
    const Tiles tiles;
    auto fields = buildScreen(stage, tiles);
    Renderer renderer(stage, kWidth, kHeight);
    renderer.render();
    int round = 0;
    for (auto _ : state) {
        fields[25]->setText(fieldText(25, ++round));
        benchmark::DoNotOptimize(renderer.renderIfChanged());
    }
    countMemory(state);
}
BENCHMARK(BM_OneTextFieldChanged)->Unit(benchmark::kMicrosecond);

// The same drawing in bare cairo and pango: clear the field's box, draw the pictures that lie
// there and lay out and draw the new text.
void BM_BareTextFieldChanged(benchmark::State& state) {
    const Tiles tiles;
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(frame);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // The field's own font, so that both draw the same glyphs.
    PangoFontDescription* font = pango_font_description_from_string("Noto Sans CJK SC 18");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_width(layout, 336 * PANGO_SCALE);
    // The renderer redraws the box with 2 pixels of bleed around it.
    constexpr double kAround = 2;
    const double x = fieldX(25) - kAround;
    const double y = fieldY(25) - kAround;
    const double width = 340 + 2 * kAround;
    const double height = 34 + 2 * kAround;
    int round = 0;
    for (auto _ : state) {
        cairo_save(cr);
        cairo_rectangle(cr, x, y, width, height);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        for (int i = 0; i < kTiles; ++i) {
            const Picture& picture = tiles.at(i);
            if (Tiles::x(i) < x + width && Tiles::x(i) + picture.width() > x &&
                Tiles::y(i) < y + height && Tiles::y(i) + picture.height() > y) {
                cairo_set_source_surface(cr, picture.surface(), Tiles::x(i), Tiles::y(i));
                cairo_paint(cr);
            }
        }
        cairo_restore(cr);
        pango_layout_set_text(layout, fieldText(25, ++round).c_str(), -1);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, fieldX(25) + 2, fieldY(25) + 2);
        pango_cairo_show_layout(cr, layout);
        cairo_surface_flush(frame);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(frame));
    }
    countMemory(state);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(frame);
}
BENCHMARK(BM_BareTextFieldChanged)->Unit(benchmark::kMicrosecond);

constexpr int kRowHeight = 64;
constexpr int kRowsInView = kHeight / kRowHeight;

// A list of rows (a picture and a line of text each), rows screens tall.
void buildList(Stage& stage, const Tiles& tiles, int rows) {
    auto list = stage.addChild(std::make_shared<Sprite>());
    for (int i = 0; i < rows; ++i) {
        auto row = list->addChild(std::make_shared<Sprite>());
        row->setY(i * kRowHeight);
        row->addChild(std::make_shared<Bitmap>(tiles.small))->setPosition(8, 12);
        auto field = row->addChild(std::make_shared<TextField>());
        field->setDefaultTextFormat(screenFormat());
        field->setWidth(600);
        field->setHeight(40);
        field->setPosition(60, 12);
        field->setText(fieldText(i, i));
    }
}

void listFrame(benchmark::State& state, int rows) {
    Stage stage;
    const Tiles tiles;
    buildList(stage, tiles, rows);
    Renderer renderer(stage, kWidth, kHeight);
    renderer.render();
    for (auto _ : state) {
        renderer.render();
        benchmark::DoNotOptimize(renderer.frame().surface());
    }
    countMemory(state);
}

void BM_ListTenScreensTall(benchmark::State& state) {
    listFrame(state, 10 * kRowsInView);
}
BENCHMARK(BM_ListTenScreensTall)->Unit(benchmark::kMillisecond);

// The reference: the same list holding only the rows in view.
void BM_ListOfTheRowsInView(benchmark::State& state) {
    listFrame(state, kRowsInView);
}
BENCHMARK(BM_ListOfTheRowsInView)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
