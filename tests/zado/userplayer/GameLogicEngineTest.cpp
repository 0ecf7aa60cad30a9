#include "zado/userplayer/GameLogicEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "support/RecordingMessageSink.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::userplayer {
namespace {

using socketdata::ParsedMessage;
using socketdata::SendXmlHelper;

class GameLogicEngineTest : public ::testing::Test {
protected:
    GameLogicEngineTest() {
        platform::EventLoop::setCurrent(&loop);
        user->setUid(42);
    }
    ~GameLogicEngineTest() override { platform::EventLoop::setCurrent(nullptr); }

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    std::shared_ptr<testsupport::RecordingMessageSink> sink =
        std::make_shared<testsupport::RecordingMessageSink>();
    std::shared_ptr<entity::UserEntity> user = std::make_shared<entity::UserEntity>();
    GameLogicEngine engine{sink, nullptr};
};

TEST_F(GameLogicEngineTest, ASendDelayDefersTheWriteAndALaterSendReplacesAWaitingOne) {
    user->setDelaytime(2);
    engine.startGame("7", "房间", user);
    EXPECT_TRUE(sink->sent.empty());
    engine.sendXmlToServer("second");
    loop.advance(1999);
    EXPECT_TRUE(sink->sent.empty());
    loop.advance(1);
    EXPECT_EQ(sink->sent, std::vector<std::string>{"second"});

    // A new table drops what the old one still had waiting.
    engine.sendXmlToServer("stale");
    user->setDelaytime(0);
    engine.startGame("8", "房间", user);
    loop.advance(5000);
    EXPECT_EQ(sink->sent, (std::vector<std::string>{
                              "second", SendXmlHelper::buildGetTableMessagePlayerXml("8", "42")}));
}

TEST_F(GameLogicEngineTest, LeavingForTheShopKeepsTheTableScreenAndTheTablesId) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "text";
    int backs = 0;
    auto back =
        engine.addEventListener(util::DefinitionEventName::BACKCHOICETABLE, [&backs] { ++backs; });
    engine.startGame("36", "文字房", user);
    EXPECT_EQ(engine.gamePane().gameRoomText(), "文字房游戏场26室(2.0)");
    engine.gameDateHelper(ParsedMessage({"PlayerOutTableGoToDaoJuShangCheng", "36", "42"}));
    EXPECT_FALSE(engine.getInGame());
    EXPECT_EQ(user->getTableId(), 36);
    EXPECT_EQ(backs, 0);
}

TEST_F(GameLogicEngineTest, OnlyTheLastMessagesAreKept) {
    engine.startGame("7", "房间", user);
    for (std::size_t i = 0; i < GameLogicEngine::kKeptMessages + 10; ++i) {
        engine.gameDateHelper(ParsedMessage({"ServerChat", std::to_string(i)}));
    }
    ASSERT_EQ(engine.lastMessages().size(), GameLogicEngine::kKeptMessages);
    EXPECT_EQ(engine.lastMessages().front().field(1), "10");
}

}  // namespace
}  // namespace zado::userplayer
