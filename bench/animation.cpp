// The cost of animation files: reading a 30-frame 256 x 256 file and showing its first frame,
// and stepping one frame, each beside a bare reference doing the same reads with libzip,
// pugixml and cairo alone; and the pixels a playing clip holds (held_kb) against one frame's
// (frame_kb), with the peak resident set of the run.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <sys/resource.h>
#include <zip.h>
#include <pugixml.hpp>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationPacker.h"
#include "platform/anim/AnimationReader.h"
#include "platform/picture/Picture.h"
#include "platform/picture/PictureCache.h"

using namespace platform;
using namespace platform::anim;

namespace {

constexpr int kSide = 256;
constexpr int kFrames = 30;
// The product is computed in std::size_t: 256 * 256 * 4 = 262144 bytes, the pixels of one frame at
// four bytes each. It serves both as the bound given to every PictureCache here and as the
// frame_kb figure, 256.
constexpr std::size_t kFrameBytes = std::size_t{kSide} * kSide * 4;

using Bytes = std::vector<uint8_t>;

// Cairo hands over the PNG in successive pieces, so each one is added at the end of the Bytes that
// closure points to. The pieces are valid only during the call and have to be copied.
cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<Bytes*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// A frame with some texture, so that its PNG costs what art costs to inflate.
Bytes framePng(int frame) {
    auto picture = Picture::create(kSide, kSide);
    cairo_t* cr = cairo_create(picture->surface());
    cairo_pattern_t* gradient = cairo_pattern_create_radial(128, 128, 10, 128, 128, 128);
    cairo_pattern_add_color_stop_rgba(gradient, 0, frame / 30.0, 0.4, 0.8, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0.9, frame / 30.0, 0.1, 0.3);
    cairo_set_source(cr, gradient);
    // The frame number changes the colours and the radius, so no two frames are alike. The radius
    // runs from 23 at frame 1 to 110 at frame 30, inside the half side of 128, and 6.3 is just
    // over a full turn, so the circle closes.
    cairo_arc(cr, 128, 128, 20 + frame * 3, 0, 6.3);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_destroy(cr);
    Bytes png;
    cairo_surface_write_to_png_stream(picture->surface(), appendTo, &png);
    return png;
}

// Packed on the first call and kept for the whole run, so every benchmark reads the same bytes and
// the reference stays valid for libzip, which reads from it without a copy.
const Bytes& animationFile() {
    static const Bytes file = [] {
        std::string frames;
        for (int i = 1; i <= kFrames; ++i) {
            frames += "<frame n=\"" + std::to_string(i) + "\" picture=\"f/" + std::to_string(i) +
                      ".png\"/>";
        }
        const std::string manifest = "<animation root=\"m\"><symbol id=\"m\" frames=\"" +
                                     std::to_string(kFrames) + "\">" + frames +
                                     "</symbol></animation>";
        std::string why;
        auto packed = AnimationPacker::pack(
            manifest,
            [](const std::string& name) -> std::optional<Bytes> {
                // The number follows the two characters "f/", and stoi stops at the dot: "f/7.png"
                // gives "7.png", then 7. The picture names in the manifest must keep this form.
                return framePng(std::stoi(name.substr(2)));
            },
            why);
        // If packing fails, the result is an empty buffer and the reason in why is dropped.
        return packed.value_or(Bytes{});
    }();
    return file;
}

// The cast is unchecked: the clip's first child must be a Bitmap, which rests on each frame of the
// manifest naming one picture and nothing else.
std::shared_ptr<const Picture> shownFrame(const AnimationClip& clip) {
    return std::static_pointer_cast<Bitmap>(clip.getChildAt(0))->picture();
}

// Gives null when the reader refuses the file, which callers must test before using the clip. The
// parsed file is moved into shared ownership, and the caller chooses through the cache whether
// decoded pictures can outlast one clip.
std::shared_ptr<AnimationClip> readClip(std::shared_ptr<PictureCache> cache) {
    std::string why;
    auto file = AnimationReader::read(animationFile(), why);
    if (!file) {
        return nullptr;
    }
    return AnimationClip::build(std::make_shared<const AnimationFile>(std::move(*file)),
                                std::move(cache));
}

void reportPeak(benchmark::State& state) {
    rusage usage{};
    // Linux gives ru_maxrss in kilobytes, hence the division by 1024. It is the high-water mark of
    // the whole process, so it never falls and includes the benchmarks that ran earlier.
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRSS_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_AnimationFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        // A new cache in each iteration keeps a picture decoded in the last one from being reused,
        // so the first frame has to be made again.
        auto clip = readClip(std::make_shared<PictureCache>(kFrameBytes));
        if (!clip) {
            state.SkipWithError("the file was refused");
            return;
        }
        benchmark::DoNotOptimize(shownFrame(*clip));
    }
    reportPeak(state);
}
BENCHMARK(BM_AnimationFirstFrame);

struct Reading {
    const Bytes* bytes;
    std::size_t at = 0;
};

cairo_status_t readFrom(void* closure, unsigned char* data, unsigned int length) {
    auto* reading = static_cast<Reading*>(closure);
    // at never passes the size, so the subtraction cannot wrap. With 100 bytes and at = 96, a
    // request for 8 finds 4 left and fails, since cairo expects the full length or an error.
    if (reading->bytes->size() - reading->at < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, reading->bytes->data() + reading->at, length);
    reading->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// The caller owns the surface and must destroy it. On failure cairo returns a surface in an error
// state, not null. reading can live on the stack because the whole PNG is read before the call
// returns.
cairo_surface_t* bareDecode(const Bytes& png) {
    Reading reading{&png};
    return cairo_image_surface_create_from_png_stream(readFrom, &reading);
}

// Every entry inflated, the manifest parsed and the first frame decoded: the reads the
// client's reader makes, without its checks.
void BM_BareZipFirstFrame(benchmark::State& state) {
    const Bytes& file = animationFile();
    for (auto _ : state) {
        // The 0 tells libzip not to free the bytes, which belong to animationFile(). Once opened,
        // the archive owns the source, so zip_discard below releases both.
        zip_source_t* source = zip_source_buffer_create(file.data(), file.size(), 0, nullptr);
        zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
        std::vector<Bytes> entries;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            zip_stat_t stat;
            zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
            // stat.size is the inflated size, so a single read fills the buffer with the whole
            // entry.
            Bytes bytes(stat.size);
            zip_file_t* entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
            zip_fread(entry, bytes.data(), bytes.size());
            zip_fclose(entry);
            entries.push_back(std::move(bytes));
        }
        zip_discard(archive);
        pugi::xml_document manifest;
        // Relies on the order of entries in the packed file: the manifest at index 0 and the first
        // frame's picture at index 1.
        manifest.load_buffer(entries[0].data(), entries[0].size());
        cairo_surface_t* first = bareDecode(entries[1]);
        benchmark::DoNotOptimize(first);
        cairo_surface_destroy(first);
    }
    reportPeak(state);
}
BENCHMARK(BM_BareZipFirstFrame);

// A cache of one frame: every step decodes its frame, the most a step can cost.
void BM_AnimationFrameStep(benchmark::State& state) {
    auto clip = readClip(std::make_shared<PictureCache>(kFrameBytes));
    if (!clip) {
        state.SkipWithError("the file was refused");
        return;
    }
    for (auto _ : state) {
        // Frames count from 1, so the remainder is taken before adding: 1 goes to 2, 29 to 30, and
        // 30 gives 0 + 1, back to the first.
        clip->gotoAndStop(clip->currentFrame() % kFrames + 1);
        benchmark::DoNotOptimize(shownFrame(*clip));
    }
}
BENCHMARK(BM_AnimationFrameStep);

void BM_BareFrameStep(benchmark::State& state) {
    std::vector<Bytes> frames;
    for (int i = 1; i <= kFrames; ++i) {
        frames.push_back(framePng(i));
    }
    int frame = 0;
    for (auto _ : state) {
        // These indices count from 0, unlike the clip's frames: 29 wraps to 0. The PNGs were
        // encoded before the loop, so a step times the decoding alone.
        frame = (frame + 1) % kFrames;
        cairo_surface_t* surface = bareDecode(frames[static_cast<std::size_t>(frame)]);
        benchmark::DoNotOptimize(surface);
        cairo_surface_destroy(surface);
    }
}
BENCHMARK(BM_BareFrameStep);

// Plays the clip through all its frames, each shown, with the client's cache bounded to one
// frame: what it holds afterwards is what a playing clip costs.
void BM_PlayingClipMemory(benchmark::State& state) {
    // Made outside the loop and shared by every iteration's clip, so that keptBytes can still be
    // read once the last clip is gone.
    auto cache = std::make_shared<PictureCache>(kFrameBytes);
    for (auto _ : state) {
        auto clip = readClip(cache);
        if (!clip) {
            state.SkipWithError("the file was refused");
            return;
        }
        for (int frame = 1; frame <= kFrames; ++frame) {
            clip->gotoAndStop(frame);
            benchmark::DoNotOptimize(shownFrame(*clip));
        }
    }
    state.counters["held_kb"] = static_cast<double>(cache->keptBytes()) / 1024.0;
    state.counters["frame_kb"] = static_cast<double>(kFrameBytes) / 1024.0;
    state.counters["file_kb"] = static_cast<double>(animationFile().size()) / 1024.0;
    reportPeak(state);
}
// Three passes of 30 frames show 90 frames in all, against a cache bounded to one.
BENCHMARK(BM_PlayingClipMemory)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
