// The cost of pictures: refusing picture bombs, and making and playing the login screen's
// 40-frame light clip, each beside a bare reference doing the same work with cairo alone.
// Memory is the growth of the peak resident set over the run of each benchmark
// (peak_growth_kb), measured from a reset peak.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <malloc.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../tests/platform/picture/CraftedPictures.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/picture/Picture.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

constexpr int kClipWidth = 694;
constexpr int kClipHeight = 557;
constexpr int kClipFrames = 40;

long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0) {
            return std::stol(line.substr(length + 1));
        }
    }
    return -1;
}

// Tracks the growth of the peak resident set from the moment it is made.
class PeakGrowth {
public:
    PeakGrowth() {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        start_ = statusKb("VmRSS");
    }
    void report(benchmark::State& state) const {
        state.counters["peak_growth_kb"] = static_cast<double>(statusKb("VmHWM") - start_);
    }

private:
    long start_;
};

void refuse(benchmark::State& state, const crafted::Bytes& bomb) {
    const PeakGrowth peak;
    for (auto _ : state) {
        auto picture = Picture::decode(bomb);
        if (picture) {
            state.SkipWithError("a bomb was decoded");
        }
        benchmark::DoNotOptimize(picture);
    }
    peak.report(state);
}

void BM_RefusePngBomb(benchmark::State& state) {
    refuse(state, crafted::pngDeclaring(20000, 20000));
}
BENCHMARK(BM_RefusePngBomb);

void BM_RefuseJpegBomb(benchmark::State& state) {
    refuse(state, crafted::jpegDeclaring(65500, 65500));
}
BENCHMARK(BM_RefuseJpegBomb);

void BM_RefuseGif(benchmark::State& state) {
    refuse(state, crafted::gifDeclaring(65535, 65535));
}
BENCHMARK(BM_RefuseGif);

// Bare reference: the least a refusal can do, comparing a signature and one declared side.
void BM_BareHeaderCompare(benchmark::State& state) {
    const crafted::Bytes bomb = crafted::pngDeclaring(20000, 20000);
    const PeakGrowth peak;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bomb.data());
        const bool png = std::memcmp(bomb.data(), "\x89PNG", 4) == 0;
        const uint32_t width = (uint32_t{bomb[16]} << 24) | (uint32_t{bomb[17]} << 16) |
                               (uint32_t{bomb[18]} << 8) | bomb[19];
        benchmark::DoNotOptimize(png && width > 8192);
    }
    peak.report(state);
}
BENCHMARK(BM_BareHeaderCompare);

// The light clip's frame as its painter draws it: a soft band of light sweeping across.
void paintSweep(cairo_t* cr, int frame) {
    const double progress = static_cast<double>(frame - 1) / (kClipFrames - 1);
    const double x = kClipWidth * (progress * 1.4 - 0.2);
    cairo_pattern_t* light =
        cairo_pattern_create_linear(x - kClipWidth * 0.15, 0, x + kClipWidth * 0.15, 0);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(light, 0.5, 1, 0.97, 0.85, 0.35);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
    cairo_rectangle(cr, 0, 0, kClipWidth, kClipHeight);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

class ClipScreen {
public:
    ClipScreen() { ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets"); }
    ~ClipScreen() { ArtLibrary::reset(); }

    std::shared_ptr<MovieClip> addClip() {
        auto clip = std::dynamic_pointer_cast<MovieClip>(ArtLibrary::create("FlashLightMC"));
        stage.addChild(clip);
        return clip;
    }
    void show(MovieClip& clip, int frame) {
        clip.gotoAndStop(frame);
        renderer.render();
    }

    Stage stage;
    Renderer renderer{stage, 720, 1280};
};

// Bare reference for the clip: one frame painted with cairo into a surface of its own and
// drawn onto a screen of the client's size.
class BareScreen {
public:
    BareScreen()
        : screen_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 720, 1280)),
          frame_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kClipWidth, kClipHeight)) {}
    ~BareScreen() {
        cairo_surface_destroy(frame_);
        cairo_surface_destroy(screen_);
    }
    void show(int frame) {
        cairo_t* painter = cairo_create(frame_);
        cairo_set_operator(painter, CAIRO_OPERATOR_CLEAR);
        cairo_paint(painter);
        cairo_set_operator(painter, CAIRO_OPERATOR_OVER);
        paintSweep(painter, frame);
        cairo_destroy(painter);
        cairo_t* cr = cairo_create(screen_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_source_surface(cr, frame_, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(screen_));
    }

private:
    cairo_surface_t* screen_;
    cairo_surface_t* frame_;
};

void BM_ClipMadeAndPlayedThrough(benchmark::State& state) {
    const PeakGrowth peak;
    for (auto _ : state) {
        ClipScreen screen;
        const auto clip = screen.addClip();
        for (int frame = 1; frame <= kClipFrames; ++frame) {
            screen.show(*clip, frame);
        }
    }
    peak.report(state);
}
BENCHMARK(BM_ClipMadeAndPlayedThrough)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BareClipPlayedThrough(benchmark::State& state) {
    const PeakGrowth peak;
    for (auto _ : state) {
        BareScreen screen;
        for (int frame = 1; frame <= kClipFrames; ++frame) {
            screen.show(frame);
        }
    }
    peak.report(state);
}
BENCHMARK(BM_BareClipPlayedThrough)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ClipFrameShown(benchmark::State& state) {
    ClipScreen screen;
    const auto clip = screen.addClip();
    int frame = 1;
    for (auto _ : state) {
        screen.show(*clip, frame);
        frame = frame % kClipFrames + 1;
    }
}
BENCHMARK(BM_ClipFrameShown)->Unit(benchmark::kMicrosecond);

void BM_BareFrameShown(benchmark::State& state) {
    BareScreen screen;
    int frame = 1;
    for (auto _ : state) {
        screen.show(frame);
        frame = frame % kClipFrames + 1;
    }
}
BENCHMARK(BM_BareFrameShown)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
