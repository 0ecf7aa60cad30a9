#include "zado/userplayer/ChoiceSeat.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/RecordingMessageSink.h"
#include "zado/socketdata/SendXmlHelper.h"

namespace zado::userplayer {
namespace {

using socketdata::SendXmlHelper;

class ChoiceSeatTest : public ::testing::Test {
protected:
    ChoiceSeatTest() {
        user->setUid(42);
        choiceSeat.setChoiceSeat(user, nullptr);
    }

    std::shared_ptr<entity::UserEntity> user = std::make_shared<entity::UserEntity>();
    std::shared_ptr<testsupport::RecordingMessageSink> sink =
        std::make_shared<testsupport::RecordingMessageSink>();
    ChoiceSeat choiceSeat;
};

TEST_F(ChoiceSeatTest, TheLobbyWritesItsRequestsToTheSinkItIsHanded) {
    choiceSeat.initChoiceSeat();
    EXPECT_TRUE(sink->sent.empty());
    choiceSeat.setGameSocket(sink);
    choiceSeat.initChoiceSeat();
    choiceSeat.enterGameRoom({"EnterGameRoom", 7, 2});
    choiceSeat.enterGameRoom({"EnterGameRoom", -1, 2});
    EXPECT_EQ(sink->sent, (std::vector<std::string>{
                              SendXmlHelper::buildGetChairStatusDataXml(42),
                              SendXmlHelper::buildUserSelectGameTableXml(42, "7", "", "enter")}));
}

}  // namespace
}  // namespace zado::userplayer
