// A recorded stream of a table filling up, cut, parsed and applied by the table engine to a
// table screen that counts its calls and to the real table screen on a stage, beside the cut and
// parse alone of the same bytes and beside the same messages applied to a plain record of 16 seats.
// Run: build/bench_engine
#include <benchmark/benchmark.h>

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingTableScreen.h"
#include "zado/entity/UserEntity.h"
#include "zado/socketdata/MessageRoutes.h"
#include "zado/socketdata/ReceiveBuffer.h"
#include "zado/socketdata/XmlDataHelper.h"
#include "zado/ui/table/GamePane.h"
#include "zado/userplayer/GameLogicEngine.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"

namespace {

using zado::socketdata::ReceiveBuffer;
using zado::socketdata::XmlDataHelper;

constexpr int kSeats = 16;
// Enough passes over the table that a pass holds more filter ids than the engine keeps, so that
// every message acts again in the next iteration.
constexpr int kCopies = 20;
constexpr std::size_t kReadSize = 4096;

std::string element(const std::string& name, const std::string& value) {
    return "<" + name + ">" + value + "</" + name + ">";
}

std::string numbered(const std::string& kind, const std::vector<std::string>& values) {
    std::string text = "<" + kind + "><data>";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += element("c" + std::to_string(i), values[i]);
    }
    return text + "</data></" + kind + "></over>";
}

std::string uidOf(int seat) {
    return std::to_string(100 + seat);
}

std::string nameOf(int seat) {
    return "玩家" + std::to_string(seat + 1);
}

std::string recordOf(int seat) {
    return nameOf(seat) + ",-1,12,4,1,0,1;2;0;4;1;3;5;2;1;-1;-1;13;-1;-1;-1;-1;3,55,pic/" +
           uidOf(seat) + ".png,家族,,0";
}

// One pass: the snapshot of a full table, a visitor, the spectators, everyone leaving and
// sitting down again, and the chat between, with filter ids of their own.
std::string tablePass(int copy) {
    const std::string tag = "p" + std::to_string(copy) + "-";
    int filter = 0;
    const auto nextFilter = [&] { return tag + std::to_string(++filter); };
    std::vector<std::string> snapshot = {"12"};
    for (int seat = 0; seat < kSeats; ++seat) {
        snapshot.push_back(uidOf(seat));
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        snapshot.push_back(recordOf(seat));
    }
    snapshot.insert(snapshot.end(), {"ann,bob:fa,fb", "0", "0", "0", "", "0", nextFilter()});
    std::string bytes = numbered("TPlayerInfo", snapshot);
    bytes += numbered("ServerEnterTableMsg", {"12", "看客"});
    bytes += numbered("SendPangGuanZheInfo", {"12", "ann,bob,看客:fa,fb,", nextFilter()});
    for (int seat = 0; seat < kSeats; ++seat) {
        bytes += "<PlayerOutTable><data>" + element("tableId", "12") +
                 element("userId", uidOf(seat)) + element("userName", nameOf(seat)) +
                 element("panGuanName", "ann,bob") + element("fangZhu", "0") +
                 element("filterId", nextFilter()) + "</data></PlayerOutTable></over>";
        bytes += numbered("PlayerAgreeStartGameMessage",
                          {"12", uidOf(seat), std::to_string(seat), nameOf(seat), "12", "4", "1",
                           "0", "1;2;0;4;1;3;5;2;1;-1;-1;13;-1;-1;-1;-1;3", "55", "pic/x.png",
                           "家族", "", "ann,bob", "0", nextFilter(), "0"});
        bytes += numbered("ServerChat",
                          {"12", std::to_string(seat), "", nameOf(seat), "0", "我是好人", "家族"});
    }
    return bytes;
}

std::string recordedStream() {
    std::string bytes;
    for (int copy = 0; copy < kCopies; ++copy) {
        bytes += tablePass(copy);
    }
    return bytes;
}

using ScreenMaker =
    std::function<std::shared_ptr<zado::ui::table::TableScreen>(platform::EventLoop& loop)>;

// The engine at table 12 on the screen the maker gives, with the loop its clocks need and the
// routes its kinds of message come by.
struct EngineAtTable {
    explicit EngineAtTable(const ScreenMaker& makeScreen) {
        zado::util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
        platform::EventLoop::setCurrent(&loop);
        user->setUid(42);
        engine = std::make_shared<zado::userplayer::GameLogicEngine>(
            loop, routes, sink,
            zado::userplayer::TableServices{
                .tableScreen = [this, &makeScreen](auto, const auto&) { return makeScreen(loop); }},
            zado::util::TableVariant::current());
        engine->startGame("12", "房间", user, zado::util::TableVariant::current());
    }
    ~EngineAtTable() { platform::EventLoop::setCurrent(nullptr); }

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    zado::socketdata::MessageRoutes routes;
    std::shared_ptr<zado::testsupport::RecordingMessageSink> sink =
        std::make_shared<zado::testsupport::RecordingMessageSink>();
    std::shared_ptr<zado::entity::UserEntity> user = std::make_shared<zado::entity::UserEntity>();
    std::shared_ptr<zado::userplayer::GameLogicEngine> engine;
};

// Cuts the bytes as reads of 4096 bytes and hands each parsed message on; gives the count.
template <typename Take>
std::size_t cutAndParse(const std::string& bytes, const XmlDataHelper& parser, Take&& take) {
    ReceiveBuffer buffer;
    std::size_t parsed = 0;
    for (std::size_t offset = 0; offset < bytes.size(); offset += kReadSize) {
        for (std::string& text :
             buffer.append(std::string_view(bytes).substr(offset, kReadSize)).messages) {
            if (auto message = parser.dateHelper(std::move(text))) {
                take(*message);
                ++parsed;
            }
        }
    }
    return parsed;
}

void BM_CutParseAndApplyTableStream(benchmark::State& state) {
    const auto screen = std::make_shared<zado::testsupport::RecordingTableScreen>(
        zado::testsupport::RecordingTableScreen::Keep::CountOnly);
    EngineAtTable table([&screen](platform::EventLoop&) { return screen; });
    const std::string bytes = recordedStream();
    const XmlDataHelper parser{zado::util::TableVariant::of("yuyin")};
    std::size_t applied = 0;
    for (auto _ : state) {
        screen->callCount = 0;
        applied += cutAndParse(bytes, parser, [&](const zado::socketdata::ParsedMessage& message) {
            table.routes.route(message);
        });
    }
    state.counters["screenCallsPerPass"] = static_cast<double>(screen->callCount);
    state.SetItemsProcessed(static_cast<std::int64_t>(applied));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CutParseAndApplyTableStream);

// The same stream on the table screen the client shows, its engine on a stage.
void BM_CutParseAndApplyOnTheTableScreen(benchmark::State& state) {
    platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
    {
        platform::Stage stage;
        EngineAtTable table([](platform::EventLoop& loop) {
            return std::make_shared<zado::ui::table::GamePane>(
                nullptr, zado::util::TableVariant::current(), loop, nullptr, nullptr);
        });
        stage.addChild(table.engine);
        const std::string bytes = recordedStream();
        const XmlDataHelper parser{zado::util::TableVariant::of("yuyin")};
        std::size_t applied = 0;
        for (auto _ : state) {
            applied +=
                cutAndParse(bytes, parser, [&](const zado::socketdata::ParsedMessage& message) {
                    table.routes.route(message);
                });
        }
        state.SetItemsProcessed(static_cast<std::int64_t>(applied));
        stage.removeChild(table.engine.get());
    }
    platform::ArtLibrary::reset();
}
BENCHMARK(BM_CutParseAndApplyOnTheTableScreen);

// The lean reference for the screen: the same messages applied to a plain record of the table,
// sixteen seats of a name, an id and a ready mark, the spectators and the last chat lines.
struct PlainTable {
    struct Seat {
        std::string uid;
        std::string name;
        bool ready = false;
    };
    std::array<Seat, 16> seats;
    std::string spectators;
    std::deque<std::string> chat;

    void apply(const zado::socketdata::ParsedMessage& message) {
        const std::string_view kind = message.kind();
        if (kind == "TPlayerInfo") {
            for (std::size_t seat = 0; seat < seats.size(); ++seat) {
                seats[seat].uid = message.field(2 + seat);
                const std::string_view record = message.field(2 + seats.size() + seat);
                seats[seat].name = record.substr(0, record.find(','));
            }
        } else if (kind == "PlayerOutTable") {
            for (Seat& seat : seats) {
                if (seat.uid == message.field(2)) {
                    seat = {};
                }
            }
        } else if (kind == "PlayerAgreeStartGameMessage") {
            Seat& seat = seats[static_cast<std::size_t>(message.wholeNumber(3)) % seats.size()];
            seat.uid = message.field(2);
            seat.name = message.field(4);
            seat.ready = true;
        } else if (kind == "ServerChat") {
            chat.emplace_back(message.field(6));
            if (chat.size() > 100) {
                chat.pop_front();
            }
        } else if (kind == "SendPangGuanZheInfo" || kind == "ServerEnterTableMsg") {
            spectators = message.field(2);
        }
    }
};

void BM_CutParseAndApplyToPlainSeats(benchmark::State& state) {
    zado::util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    const std::string bytes = recordedStream();
    const XmlDataHelper parser{zado::util::TableVariant::of("yuyin")};
    PlainTable table;
    std::size_t applied = 0;
    for (auto _ : state) {
        applied += cutAndParse(bytes, parser, [&](const zado::socketdata::ParsedMessage& message) {
            table.apply(message);
        });
    }
    benchmark::DoNotOptimize(table.seats.data());
    state.SetItemsProcessed(static_cast<std::int64_t>(applied));
}
BENCHMARK(BM_CutParseAndApplyToPlainSeats);

// The bare reference: the same bytes cut and parsed, nothing applied.
void BM_CutAndParseTableStream(benchmark::State& state) {
    zado::util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    const std::string bytes = recordedStream();
    const XmlDataHelper parser{zado::util::TableVariant::of("yuyin")};
    std::size_t parsed = 0;
    for (auto _ : state) {
        parsed += cutAndParse(bytes, parser, [](const zado::socketdata::ParsedMessage& message) {
            benchmark::DoNotOptimize(message);
        });
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(parsed));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CutAndParseTableStream);

}  // namespace

BENCHMARK_MAIN();
