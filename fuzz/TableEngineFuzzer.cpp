// Plays a stream from the game server, through the routes the engine fills at its table, to the
// table engine seated at table 12 as user 42, on the recording table screen: every handler of the
// table's kinds and the readers they use. Half a second passes after each message and the phase
// clocks run out at the end, so the timers the messages start fire too.
#include <memory>

#include "FuzzMessages.h"
#include "FuzzSupport.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingTableScreen.h"
#include "zado/entity/UserEntity.h"
#include "zado/socketdata/MessageRoutes.h"
#include "zado/userplayer/GameLogicEngine.h"
#include "zado/util/TableVariant.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zado::fuzz::prepareControllerTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::setCurrent(&loop);
    {
        auto sink = std::make_shared<zado::testsupport::RecordingMessageSink>();
        auto screen = std::make_shared<zado::testsupport::RecordingTableScreen>();
        auto user = std::make_shared<zado::entity::UserEntity>();
        user->setUid(42);
        user->setUsername("me");
        zado::socketdata::MessageRoutes routes;
        zado::userplayer::TableServices services{
            .tableScreen = [screen](auto, const auto&) { return screen; },
            .prompt = [](const std::string&) {}};
        auto engine = std::make_shared<zado::userplayer::GameLogicEngine>(
            loop, routes, sink, std::move(services), zado::util::TableVariant::current());
        bool started = false;
        zado::fuzz::forEachMessage(
            zado::fuzz::inputText(data, size), [&](const zado::socketdata::ParsedMessage& message) {
                if (!started) {
                    engine->startGame("12", "房间", user, zado::util::TableVariant::current());
                    started = true;
                }
                routes.route(message);
                loop.advance(500);
            });
        loop.advance(10 * 60 * 1000);
        engine->closeNetConnect();
    }
    loop.advance(0);
    platform::EventLoop::setCurrent(nullptr);
    return 0;
}
