// Sixteen seat pets playing, frame after frame, beside bare cairo drawing the same frame
// pictures at the same places; and the memory that sixteen assembled pets hold.
// Run: build/bench_pet (after the build has written the content folder)
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ProcessMemory.h"
#include "common/util/StaticHttpClientContainer.h"
#include "killpetfigure/Constant.h"
#include "killpetfigure/PetResFile.h"
#include "killpetfigure/XingXiangEntity.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/files/PosixFile.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/render/Renderer.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryStores.h"
#include "zado/common/PetFigureUtil.h"
#include "zado/util/SaveData.h"

using namespace platform;

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kSeats = 16;
// A motion frame at 24 frames a second, rounded up so every step shows the next frame.
constexpr int64_t kFrameMs = 42;
// The seats' pets: all three figure types, with colours and accessories.
constexpr std::array<const char*, kSeats> kPets{"1:Body_46",
                                                "3",
                                                "4:HairAcss_1_12",
                                                "5:FaceAcss_1",
                                                "7:Body_63",
                                                "8:FaceChar_1",
                                                "9",
                                                "11:BodyAcss_2_92",
                                                "12:Body_83",
                                                "2",
                                                "15:HairAcss_3",
                                                "16:FaceAcss_2_71",
                                                "19:Body_25",
                                                "20:BodyAcss_3",
                                                "22:FaceChar_3",
                                                "23:HairAcss_2_5"};

// The generated pet files in the device's stores, as after a first visit of a table.
void storePetFiles(const std::filesystem::path& content) {
    auto keep = [&content](const killpetfigure::PetResFile& file) {
        const std::string relative = file.url.substr(file.url.find("ZadoPetFigureRes"));
        if (auto bytes = PosixFile::readWhole(content / relative)) {
            zado::util::SaveData::saveZadoGameResource(file.resouceName, *bytes);
        }
    };
    for (int figuretype = 1; figuretype <= 3; ++figuretype) {
        keep(killpetfigure::PetResFile::motion(0, figuretype, 1));
    }
    for (const char* pet : kPets) {
        const auto look = killpetfigure::XingXiangEntity::fromPetString(pet);
        keep(killpetfigure::PetResFile::body(look.getItemNumberByType("Body")));
        for (const std::string* type : {&killpetfigure::Constant::Pet_Resource_Type_HairAcss,
                                        &killpetfigure::Constant::Pet_Resource_Type_FaceAcss,
                                        &killpetfigure::Constant::Pet_Resource_Type_FaceChar,
                                        &killpetfigure::Constant::Pet_Resource_Type_BodyAcss}) {
            if (const int number = look.getItemNumberByType(*type); number > 0) {
                keep(killpetfigure::PetResFile::accessory(*type, number));
            }
        }
    }
}

// A table's sixteen seat tiles, four to a row, each with its figure widget's pet holder at
// (0, 120) and scale 0.8, playing the portrait shout from a random frame.
class SeatPets {
public:
    SeatPets() : loop_(clock_) {
        EventLoop::setCurrent(&loop_);
        zado::util::SaveData::setBackends(stores_, credentials_);
        storePetFiles(ZADO_CONTENT_DIR);
        int loaded = 0;
        for (int seat = 0; seat < kSeats; ++seat) {
            auto tile = stage_.addChild(std::make_shared<Sprite>());
            tile->setPosition(40 + (seat % 4) * 170.0, 200 + (seat / 4) * 250.0);
            auto holder = tile->addChild(std::make_shared<zado::common::PetFigureUtil>(loop_));
            holder->setPosition(0, 120);
            holder->setScale(0.8, 0.8);
            subscriptions_.push_back(
                holder->addEventListener("LoadPetCompleteEvent", [holder, &loaded] {
                    holder->dealShowFigure();
                    ++loaded;
                }));
            holder->setPetInfo("http://cdn", kPets[seat]);
            holder->playActionByMotionNumber(0, 1, 2);
            holders_.push_back(holder);
        }
        for (int pass = 0; pass < 1000 && loaded < kSeats; ++pass) {
            loop_.runOnce(10);
        }
        if (loaded < kSeats) {
            throw std::runtime_error("the pets did not load; is the content folder written?");
        }
    }
    ~SeatPets() { EventLoop::setCurrent(nullptr); }

    void nextFrame() { loop_.advance(kFrameMs); }
    Stage& stage() { return stage_; }
    std::vector<std::shared_ptr<zado::common::PetFigureUtil>>& holders() { return holders_; }

private:
    ManualClock clock_;
    EventLoop loop_;
    MemoryStores stores_;
    MemoryCredentialStore credentials_;
    Stage stage_;
    std::vector<std::shared_ptr<zado::common::PetFigureUtil>> holders_;
    std::vector<Subscription> subscriptions_;
};

void BM_SixteenSeatPetsPlaying(benchmark::State& state) {
    SeatPets pets;
    Renderer renderer(pets.stage(), kWidth, kHeight);
    renderer.render();
    for (auto _ : state) {
        pets.nextFrame();
        benchmark::DoNotOptimize(renderer.renderIfChanged());
    }
    countMemory(state);
}
BENCHMARK(BM_SixteenSeatPetsPlaying)->Unit(benchmark::kMicrosecond);

// What one frame of the pets shows: every picture with its place on the screen.
struct PlacedPicture {
    std::shared_ptr<const Picture> picture;
    Matrix at;
};

void collect(const DisplayObject& view, std::vector<PlacedPicture>& into) {
    if (!view.visible()) {
        return;
    }
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&view)) {
        if (auto picture = bitmap->picture()) {
            into.push_back({picture, bitmap->concatenatedTransform()});
        }
    }
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&view)) {
        for (const auto& child : container->children()) {
            collect(*child, into);
        }
    }
}

// The same frames drawn by hand: each pet's box cleared, then its pictures painted where the
// display tree put them, frame after frame of the motion.
void BM_BareCairoSameFrames(benchmark::State& state) {
    SeatPets pets;
    Renderer renderer(pets.stage(), kWidth, kHeight);
    constexpr int kFrames = 24;
    std::vector<std::vector<PlacedPicture>> frames(kFrames);
    for (auto& frame : frames) {
        pets.nextFrame();
        renderer.render();
        collect(pets.stage(), frame);
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    std::size_t index = 0;
    for (auto _ : state) {
        for (const auto& holder : pets.holders()) {
            const Rectangle box = holder->getBounds(&pets.stage());
            cairo_rectangle(cr, box.x - 2, box.y - 2, box.width + 4, box.height + 4);
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_fill(cr);
        for (const PlacedPicture& placed : frames[index++ % kFrames]) {
            cairo_save(cr);
            const cairo_matrix_t matrix{placed.at.a, placed.at.b,  placed.at.c,
                                        placed.at.d, placed.at.tx, placed.at.ty};
            cairo_transform(cr, &matrix);
            cairo_set_source_surface(cr, placed.picture->surface(), 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    countMemory(state);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_BareCairoSameFrames)->Unit(benchmark::kMicrosecond);

// The memory of sixteen assembled pets: the process's peak after building and drawing them.
void BM_SixteenPetsMemory(benchmark::State& state) {
    for (auto _ : state) {
        SeatPets pets;
        Renderer renderer(pets.stage(), kWidth, kHeight);
        renderer.render();
        benchmark::DoNotOptimize(renderer.frame().surface());
    }
    countMemory(state);
}
BENCHMARK(BM_SixteenPetsMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
