/*
 * Puts a real table screen and a real engine together on a test stage, with web requests going to
 * a scripted client and socket messages to a recording sink. Construction registers the client
 * globally and fills in the user; a test then calls enter(), which builds the screen and engine,
 * starts the game and seats two players. The engine and pane are null until that first call. A
 * further enter() replaces both, while the user, routes, sink and web client stay the same.
 */
#pragma once

#include <memory>
#include <string>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/http/ScriptedHttpClient.h"
#include "support/RecordingMessageSink.h"
#include "support/ShellFixture.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/entity/UserEntity.h"
#include "zado/socketdata/MessageRoutes.h"
#include "zado/ui/table/GamePane.h"
#include "zado/userplayer/GameLogicEngine.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::testsupport {

// The real table screen with a scripted web service, driven by the real engine at table 36,
// which waits for its game: the player "neo" (uid 42) in seat 2 and "bob" (uid 7) in seat 5.
class RealTableFixture : public ShellFixture {
protected:
    static constexpr const char* kWebUrl = "http://web.test";

    // The members are already built when this body runs, so the address registered here is that of
    // a live client.
    RealTableFixture() {
        ::common::util::StaticHttpClientContainer::setHttpClient(&http);
        user->setUid(42);
        user->setUsername("neo");
        user->setPwd("secret");
        user->setUrl(kWebUrl);
        user->setCDNUrl("http://cdn.test");
    }
    // The global holder keeps a plain pointer to a member of this fixture, so it is cleared before
    // that member goes and the next test doesn't find a dead client.
    ~RealTableFixture() override {
        ::common::util::StaticHttpClientContainer::setHttpClient(nullptr);
    }

    // A new screen and engine of the variant and client type, on the stage and at the table.
    void enter(const std::string& variant, const std::string& clientType) {
        // The stage holds the former engine as a child; without this step a second enter() would
        // leave two engines on it.
        if (engine) {
            stage.removeChild(engine.get());
        }
        // Both globals are written first, so everything built below already finds this call's
        // variant and client type.
        util::ApplicationConst::ENTER_ZADO_TYPE = variant;
        util::ApplicationConst::CLIENTTYPE = clientType;
        pane = std::make_shared<ui::table::GamePane>(nullptr, util::TableVariant::current(), loop,
                                                     nullptr, &poster);
        // The screen maker returns the pane field as it is when called, which is why the pane is
        // made before the engine that asks for it.
        engine = std::make_shared<userplayer::GameLogicEngine>(
            loop, routes, sink,
            userplayer::TableServices{.tableScreen = [this](auto, const auto&) { return pane; },
                                      .prompt =
                                          [](const std::string& text) {
                                              zado::common::PublicCommonUICollection::setPrompt(
                                                  text);
                                          }},
            util::TableVariant::current());
        stage.addChild(engine);
        engine->startGame("36", "房间", user, zado::util::TableVariant::current());
        // The seats are written straight into the engine's own table record after startGame,
        // without any message from a server.
        auto& table = engine->userTableEntity();
        table.setGameStart(0);
        table.setChairId(2);
        table.setUidByChairId(2, 42);
        table.setUserNameByChairId(2, "neo");
        table.setUidByChairId(5, 7);
        table.setUserNameByChairId(5, "bob");
        // Drops what the start itself sent, so a test sees just the messages that its own steps
        // cause.
        sink->sent.clear();
    }

    // Declared before the poster, which is constructed from it; swapping the two would hand the
    // poster a client not yet built.
    platform::ScriptedHttpClient http;
    web::WebRequestPoster poster{http};
    socketdata::MessageRoutes routes;
    std::shared_ptr<RecordingMessageSink> sink = std::make_shared<RecordingMessageSink>();
    std::shared_ptr<entity::UserEntity> user = std::make_shared<entity::UserEntity>();
    std::shared_ptr<ui::table::GamePane> pane;
    std::shared_ptr<userplayer::GameLogicEngine> engine;
};

}  // namespace zado::testsupport
