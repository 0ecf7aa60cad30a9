// A full table of sixteen composed figures, beside the same table before figures: each seat's
// parts come from the local stores (the generated content of the build, as a device holds them
// after the first downloads) and are shown once every seat has composed. A frame of the whole
// table is drawn again in both; the ratio is the cost of the figures. Peak RSS is reported.
// Run: build/bench_figures
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "killrw/RenWuCatalogue.h"
#include "killrw/RenWuUtil.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/render/Renderer.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryStores.h"
#include "zado/ui/table/GamePane.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/SaveData.h"
#include "zado/util/TableVariant.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kSeats = 16;
const std::filesystem::path kContent = std::filesystem::path(ZADO_BINARY_DIR) / "content";
const std::filesystem::path kCatalogue =
    std::filesystem::path(ZADO_SOURCE_DIR) / "tools/testserver/fixtures/catalogue.json";

void reportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRSS_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The test server's catalogue, read as the client stores it.
std::shared_ptr<killrw::RenWuUtil> catalogue() {
    std::ifstream in(kCatalogue);
    const auto json = nlohmann::json::parse(in);
    auto lists = killrw::RenWuCatalogue::emptyLists();
    for (const auto& [name, rows] : json.at("lists").items()) {
        if (const auto position = killrw::RenWuCatalogue::positionOf(name)) {
            for (const auto& row : rows) {
                lists[*position].push_back(
                    killrw::RenWuCatalogue::getRenWuInfo(row.get<std::string>()));
            }
        }
    }
    auto util = std::make_shared<killrw::RenWuUtil>();
    util->setRenWuLocalArr(std::make_shared<const killrw::RenWuUtil::Catalogue>(std::move(lists)));
    return util;
}

// The test server's scripted players: sixteen looks of both body models, in clothes or in
// suits, with accessories, one in the placeholder suit.
const std::array<const char*, kSeats> kSeatFigures = {
    "0;0;0;2;1;3;0;1;0;4;-1;-1;-1;0;-1;-1;-1",
    "1;1;1;3;2;4;1;9;11;-1;1;-1;-1;-1;-1;-1;-1",
    "0;2;2;4;3;0;-1;-1;2;-1;-1;11;-1;-1;-1;-1;-1",
    "1;3;3;0;4;1;3;3;13;-1;-1;-1;3;9;-1;3;-1",
    "0;4;4;1;0;2;26;9;4;2;-1;-1;-1;-1;4;-1;-1",
    "1;5;0;2;1;3;-1;-1;15;-1;-1;6;-1;-1;-1;-1;-1",
    "0;6;1;3;2;4;18;3;6;-1;1;-1;-1;18;-1;-1;-1",
    "1;7;2;4;3;0;17;10;17;-1;-1;-1;7;-1;-1;-1;-1",
    "0;8;3;0;4;1;-1;-1;8;0;-1;1;-1;-1;-1;-1;-1",
    "1;9;4;1;0;2;19;4;19;-1;-1;-1;-1;7;-1;-1;-1",
    "0;10;0;2;1;3;10;11;10;-1;-1;-1;-1;-1;10;10;-1",
    "1;11;1;3;2;4;-1;-1;1;-1;1;13;11;-1;-1;-1;-1",
    "0;12;2;4;3;0;16;5;12;4;-1;-1;-1;16;-1;-1;-1",
    "1;13;3;0;4;1;3;12;3;-1;-1;-1;-1;-1;-1;-1;-1",
    "0;14;4;1;0;2;-1;-1;14;-1;-1;11;-1;-1;-1;-1;-1",
    "1;15;0;2;1;3;8;6;5;-1;-1;-1;15;5;-1;-1;-1"

};

struct Table {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
    platform::Stage stage;
    std::shared_ptr<zado::ui::table::GamePane> pane;

    explicit Table(bool figures) {
        platform::EventLoop::setCurrent(&loop);
        zado::util::SaveData::setBackends(stores, credentials);
        zado::util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
        zado::util::ApplicationConst::CLIENTTYPE = "android";
        platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
        for (const char* folder : {"RenWuMC", "MobileRenWuMC"}) {
            for (const auto& file : std::filesystem::directory_iterator(kContent / folder)) {
                std::ifstream in(file.path(), std::ios::binary);
                zado::util::SaveData::saveZadoGameResource(
                    std::string(folder) + "_" + file.path().filename().string(),
                    platform::Bytes(std::istreambuf_iterator<char>(in), {}));
            }
        }
        pane = stage.addChild(std::make_shared<zado::ui::table::GamePane>(
            catalogue(), zado::util::TableVariant::current(), loop));
        pane->initNewGameUI(34);
        pane->initAllText("");
        for (int seat = 0; seat < kSeats; ++seat) {
            pane->setRenWuMessage("http://cdn", seat, "玩家" + std::to_string(seat + 1), "0", 0,
                                  figures ? kSeatFigures[seat] : "", seat + 1, "", "0", 0);
        }
        // Decoding runs on the loop's worker.
        for (int pass = 0; pass < 300; ++pass) {
            loop.runOnce(5);
        }
    }
    ~Table() {
        pane.reset();
        platform::ArtLibrary::reset();
        platform::EventLoop::setCurrent(nullptr);
    }
};

// The part files shown, to tell a composed table from one still loading.
int shownParts(const platform::DisplayObject& view) {
    if (!view.visible()) {
        return 0;
    }
    int count = view.className() == "AnimationClip" ? 1 : 0;
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&view)) {
        for (std::size_t i = 0; i < container->numChildren(); ++i) {
            count += shownParts(*container->getChildAt(i));
        }
    }
    return count;
}

void redraw(benchmark::State& state, bool figures) {
    Table table(figures);
    platform::Renderer renderer(table.stage, kWidth, kHeight);
    for (auto _ : state) {
        renderer.render();
        benchmark::DoNotOptimize(renderer.frame().pixel(360, 640));
    }
    state.counters["shownParts"] = shownParts(table.stage);
    reportPeakMemory(state);
}

void BM_TableOfSixteenComposedFigures(benchmark::State& state) {
    redraw(state, true);
}
BENCHMARK(BM_TableOfSixteenComposedFigures)->Unit(benchmark::kMillisecond);

// The reference: the same table before figures, its seats named but drawing none.
void BM_TableWithoutFigures(benchmark::State& state) {
    redraw(state, false);
}
BENCHMARK(BM_TableWithoutFigures)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
