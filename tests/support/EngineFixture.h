#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/ViewFinder.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingTableScreen.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/socketdata/MessageRoutes.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/ui/shell/MessageSimUI.h"
#include "zado/userplayer/GameLogicEngine.h"
#include "zado/userplayer/RtmpVoiceRoom.h"

namespace zado::testsupport {

// The table engine on a recording screen and socket, a manual clock, the player 42 and the
// shared prompt; messages come through the routes of the game socket. The engine is built by
// the first use, so a test may choose the client type, the variant and the voice devices first.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        platform::EventLoop::setCurrent(&loop);
        user->setUid(42);
        common::PublicCommonUICollection::setCommonPromptUI(prompt);
    }
    ~EngineFixture() override { platform::EventLoop::setCurrent(nullptr); }

    userplayer::GameLogicEngine& engine() {
        if (!engine_) {
            engine_ = std::make_unique<userplayer::GameLogicEngine>(loop, routes, sink, services(),
                                                                    util::TableVariant::current());
        }
        return *engine_;
    }
    // At table 36, with nothing recorded yet.
    userplayer::GameLogicEngine& atTable() {
        engine().startGame("36", "房间", user, zado::util::TableVariant::current());
        screen->calls.clear();
        sink->sent.clear();
        return *engine_;
    }
    // The next use builds a new engine, on the screen held then.
    void resetEngine() { engine_.reset(); }
    void deliver(const std::vector<std::string>& items) {
        deliver(socketdata::ParsedMessage(items));
    }
    void deliver(const socketdata::ParsedMessage& message) {
        engine();
        routes.route(message);
    }
    // The screen held, the voice room on the devices held, the shared prompt.
    userplayer::TableServices services() {
        return {
            .tableScreen = [this](auto, const auto&) { return screen; },
            .voiceRoom = [this](userplayer::VoiceRoomContext context)
                -> std::shared_ptr<userplayer::VoiceRoom> {
                if (voiceDevices == nullptr) {
                    return nullptr;
                }
                return std::make_shared<userplayer::RtmpVoiceRoom>(std::move(context),
                                                                   voiceDevices);
            },
            .prompt =
                [](const std::string& text) { common::PublicCommonUICollection::setPrompt(text); }};
    }
    static void tap(const ui::table::TableScreen::Control& control) {
        platform::TouchEvent touch;
        touch.type = platform::TouchType::Tap;
        control->deliverTouch(touch);
    }
    // The text of the shared prompt, the empty one when none was shown.
    std::string promptText() {
        auto* text = platform::ViewFinder::findByName(*prompt, "messageText");
        return text == nullptr ? "" : static_cast<platform::TextField&>(*text).text();
    }

    platform::ManualClock clock;
    socketdata::MessageRoutes routes;
    platform::VoiceDevices* voiceDevices = nullptr;
    platform::EventLoop loop{clock};
    std::shared_ptr<RecordingMessageSink> sink = std::make_shared<RecordingMessageSink>();
    std::shared_ptr<entity::UserEntity> user = std::make_shared<entity::UserEntity>();
    std::shared_ptr<RecordingTableScreen> screen = std::make_shared<RecordingTableScreen>();
    std::shared_ptr<ui::shell::MessageSimUI> prompt =
        std::make_shared<ui::shell::MessageSimUI>(loop);

private:
    std::unique_ptr<userplayer::GameLogicEngine> engine_;
};

}  // namespace zado::testsupport
