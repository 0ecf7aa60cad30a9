// The wardrobe with a large owned-items reply: opening it (reading the reply, choosing the
// items of "quanbu", showing page 1), paging through it and switching category, beside a bare
// parse of the same reply. Opening costs about one parse; a page costs the same for 1,000 items
// as for 10,000.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "zado/ui/wardrobe/WoDeXingXiangPane.h"
#include "zado/userplayer/WoDeXingXiangUI.h"
#include "zado/web/WebRequestPoster.h"

using zado::ui::wardrobe::WoDeXingXiangPane;
using zado::userplayer::WoDeXingXiangUI;
using Events = zado::ui::wardrobe::WardrobeScreen::Events;

namespace {

constexpr const char* kTypes[] = {"faxing",    "yifu",   "kuzi",   "xie",
                                  "taozhuang", "erhuan", "beijing"};

// count rows, a seventh of each type; body models 0, 1 and 2 in turn.
std::string ownedItemsReply(int count) {
    std::string reply = "<root>";
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i + 1);
        reply += "<item><wpid>" + n + "</wpid><uid>10001</uid><gameitemsid>" + n +
                 "</gameitemsid><itemdate>2050-12-31 23:59:59</itemdate><itemdetail>物品" + n +
                 "号</itemdetail><itemtype>" + kTypes[i % 7] + "</itemtype><itemnumber>" +
                 std::to_string(i % 9 + 1) + "</itemnumber><itemname>名称" + n +
                 "</itemname><yuanxing>" + std::to_string(i % 3) + "</yuanxing></item>";
    }
    return reply + "</root>";
}

void reportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRSS_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Picture downloads that never answer: the cells ask, nothing comes.
class SilentHttp final : public platform::HttpClient {
public:
    platform::Subscription post(const std::string&, std::string, const std::string&,
                                platform::HttpCallbacks) override {
        return {};
    }
    platform::Subscription get(const std::string&, platform::HttpCallbacks) override { return {}; }
};

// The wardrobe on a stage with the art library open, its owned-items request answered by hand.
struct OpenWardrobe {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::Stage stage;
    platform::ScriptedHttpClient web;
    SilentHttp pictures;
    zado::web::WebRequestPoster poster{web};
    std::shared_ptr<zado::entity::UserEntity> record = std::make_shared<zado::entity::UserEntity>();
    std::shared_ptr<WoDeXingXiangUI> wardrobe;

    OpenWardrobe() {
        platform::EventLoop::setCurrent(&loop);
        platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
        common::util::StaticHttpClientContainer::setHttpClient(&pictures);
        record->setUid(10001);
        record->setUrl("http://service");
        record->setCDNUrl("http://cdn");
        wardrobe = std::make_shared<WoDeXingXiangUI>(
            std::make_shared<killrw::RenWuUtil>(),
            [this](std::shared_ptr<killrw::RenWuUtil> holder) {
                return std::make_shared<WoDeXingXiangPane>(std::move(holder), loop);
            },
            poster);
        stage.addChild(wardrobe);
    }
    ~OpenWardrobe() {
        common::util::StaticHttpClientContainer::setHttpClient(nullptr);
        platform::ArtLibrary::reset();
        platform::EventLoop::setCurrent(nullptr);
    }
    void open(const std::string& reply) {
        wardrobe->initWoDeXingXiang(record);
        web.respond(web.requestCount() - 1, reply);
    }
    static void tap(const std::shared_ptr<platform::DisplayObject>& control) {
        platform::TouchEvent event;
        event.target = control.get();
        control->deliverTouch(event);
    }
    WoDeXingXiangPane& pane() { return static_cast<WoDeXingXiangPane&>(*wardrobe->screen()); }
};

void BM_OpenWardrobe(benchmark::State& state) {
    const std::string reply = ownedItemsReply(static_cast<int>(state.range(0)));
    OpenWardrobe shown;
    for (auto _ : state) {
        shown.open(reply);
        benchmark::DoNotOptimize(shown.wardrobe->pageCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    reportPeakMemory(state);
}
BENCHMARK(BM_OpenWardrobe)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The reply parsed and every field of every row read, as any reader of it must.
void BM_ParseReplyBare(benchmark::State& state) {
    const std::string reply = ownedItemsReply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document document;
        document.load_buffer(reply.data(), reply.size());
        std::size_t characters = 0;
        for (const pugi::xml_node row : document.document_element().children()) {
            for (const pugi::xml_node field : row.children()) {
                characters += std::char_traits<char>::length(field.child_value());
            }
        }
        benchmark::DoNotOptimize(characters);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    reportPeakMemory(state);
}
BENCHMARK(BM_ParseReplyBare)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One step forward and one back through the pages of "quanbu".
void BM_PageForwardAndBack(benchmark::State& state) {
    OpenWardrobe shown;
    shown.open(ownedItemsReply(static_cast<int>(state.range(0))));
    const auto next = shown.pane().getRButtonPic();
    const auto previous = shown.pane().getLButtonPic();
    for (auto _ : state) {
        OpenWardrobe::tap(next);
        OpenWardrobe::tap(previous);
        benchmark::DoNotOptimize(shown.wardrobe->page());
    }
    state.SetItemsProcessed(state.iterations() * 2);
    reportPeakMemory(state);
}
BENCHMARK(BM_PageForwardAndBack)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A category chosen: the owned items are filtered once, then its first page is shown.
void BM_SwitchCategory(benchmark::State& state) {
    OpenWardrobe shown;
    shown.open(ownedItemsReply(static_cast<int>(state.range(0))));
    bool clothing = false;
    for (auto _ : state) {
        shown.pane().dispatchEvent(clothing ? Events::kFuZhuang : Events::kTaoZhuang);
        clothing = !clothing;
        benchmark::DoNotOptimize(shown.wardrobe->pageCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    reportPeakMemory(state);
}
BENCHMARK(BM_SwitchCategory)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
