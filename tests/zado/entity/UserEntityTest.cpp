/*
 * Checks the player record: its starting values, the figures it derives from the game counts, the
 * stepping of face parts, the two states of the latency probe and the filling from a login
 * message. The message is read purely by position, so the helper that builds it fixes the layout
 * for both login tests. One of them shortens the message to show what missing positions store.
 */
#include "zado/entity/UserEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zado::entity {
namespace {

TEST(UserEntityTest, AFreshRecordHoldsItsInitialValues) {
    UserEntity user;
    EXPECT_EQ(user.getTableId(), -1);
    EXPECT_EQ(user.getCrown(), "-1");
    EXPECT_EQ(user.getWangSuState(), "wait");
    // The two addresses start as nullopt, while names and the CDN address start as empty text.
    EXPECT_FALSE(user.getGameSocketIp().has_value());
    EXPECT_FALSE(user.getSocketCrossPolicyFileIp().has_value());
    EXPECT_EQ(user.getUid(), 0);
    EXPECT_EQ(user.getGameSocketPort(), 0);
    EXPECT_EQ(user.getMoney(), 0);
    EXPECT_EQ(user.getBeiJing(), 0);
    EXPECT_EQ(user.getUsername(), "");
    EXPECT_EQ(user.getCDNUrl(), "");
    EXPECT_EQ(user.getPetFigureStr(), "");
    EXPECT_EQ(user.getScore(), 0);
}

TEST(UserEntityTest, NetScoreIsWinsMinusLosses) {
    UserEntity user;
    user.setWin(3);
    user.setLose(10);
    EXPECT_EQ(user.getScore(), -7);
    // This writes a separate value that getUserScore returns; getScore is still worked out as 3 -
    // 10 = -7.
    user.setScore(99);
    EXPECT_EQ(user.getScore(), -7);
    EXPECT_EQ(user.getUserScore(), 99);
}

TEST(UserEntityTest, StatisticsForwardTheCounts) {
    UserEntity user;
    user.setWin(2);
    user.setLose(1);
    user.setEscapeNum(1);
    EXPECT_EQ(user.getEscepeNum(), 1);
    // The escaped game counts towards the total but not as a loss: 2 + 1 + 1 = 4 games, so 2 of 4
    // is 50% and 1 of 4 is 25%.
    EXPECT_EQ(user.countGameNumber(), 4);
    EXPECT_EQ(user.getWinning(), "50%");
    EXPECT_EQ(user.getLosing(), "25%");
}

// A starting look and the looks expected after one step back and one step forward from it.
struct StepCase {
    int from;
    int prev;
    int next;
};

TEST(UserEntityTest, FacePartsStepThroughFiveLooks) {
    // The results follow (from + 4) % 5 and (from + 1) % 5, where the C++ remainder takes the sign
    // of the dividend. So 7 goes to 1 or 3, back inside 0 to 4, while -5 goes to -1 or -4 and
    // stays negative.
    const StepCase cases[] = {{0, 4, 1}, {4, 3, 0}, {2, 1, 3}, {-1, 3, 0}, {7, 1, 3}, {-5, -1, -4}};
    using Step = void (UserEntity::*)();
    using Get = int (UserEntity::*)() const;
    using Set = void (UserEntity::*)(int);
    struct Part {
        Set set;
        Get get;
        Step prev;
        Step next;
    };
    const Part parts[] = {
        {&UserEntity::setFaXing, &UserEntity::getFaXing, &UserEntity::faXingPrev,
         &UserEntity::faXingNext},
        {&UserEntity::setYanJing, &UserEntity::getYanJing, &UserEntity::yanJingPrev,
         &UserEntity::yanJingNext},
        {&UserEntity::setBiZi, &UserEntity::getBiZi, &UserEntity::biZiPrev, &UserEntity::biZiNext},
        {&UserEntity::setZui, &UserEntity::getZui, &UserEntity::zuiPrev, &UserEntity::zuiNext},
        {&UserEntity::setEr, &UserEntity::getEr, &UserEntity::erPrev, &UserEntity::erNext},
    };
    for (const Part& part : parts) {
        for (const StepCase& c : cases) {
            SCOPED_TRACE(c.from);
            // A new record for each case, with the start value set again before the second step,
            // keeps the steps independent of each other.
            UserEntity user;
            (user.*part.set)(c.from);
            (user.*part.prev)();
            EXPECT_EQ((user.*part.get)(), c.prev);
            (user.*part.set)(c.from);
            (user.*part.next)();
            EXPECT_EQ((user.*part.get)(), c.next);
            EXPECT_EQ(user.getYuanXing(), 0) << "only the stepped part changes";
        }
    }
}

TEST(UserEntityTest, LatencyProbeOpensAndCloses) {
    UserEntity user;
    // Storing the start value opens the probe, and storing a result closes it. The result is kept
    // as given, 120, with no subtraction of the start value.
    user.setWangSu0(1000);
    EXPECT_EQ(user.getWangSuState(), "test");
    EXPECT_EQ(user.getWangSu0(), 1000);
    user.setWangSu(120);
    EXPECT_EQ(user.getWangSuState(), "wait");
    EXPECT_EQ(user.getWangSu(), 120);
    // A result that arrives with no probe open still replaces the last one and leaves the state at
    // "wait".
    user.setWangSu(80);
    EXPECT_EQ(user.getWangSuState(), "wait");
    EXPECT_EQ(user.getWangSu(), 80);
}

// Index 0 is the message kind. The figure takes indexes 10 to 26 in slot order, followed by the
// flag at 27, the silver at 28 and the crown at 29.
std::vector<std::string> loginInfo() {
    return {"LoginInfo", "1234", "someone", "7",  "500", "1",  "250", "30", "12",   "4",
            "1",         "2",    "3",       "4",  "0",   "1",  "11",  "12", "13",   "-1",
            "1",         "-1",   "-1",      "-1", "-1",  "-1", "88",  "1",  "37.5", "2"};
}

TEST(UserEntityTest, LoginInfoIsStoredByPosition) {
    UserEntity user;
    // Name and room are set beforehand to show that the login message leaves both untouched,
    // although it carries "someone" at index 2.
    user.setUsername("kept");
    user.setGameroomid(3);
    user.fillFromLoginInfo(loginInfo());
    EXPECT_EQ(user.getUid(), 1234);
    EXPECT_EQ(user.getUsername(), "kept");
    EXPECT_EQ(user.getGrade(), 7);
    EXPECT_EQ(user.getBasemoney(), 500);
    EXPECT_EQ(user.getGameroomid(), 3);
    EXPECT_EQ(user.getMoney(), 250);
    EXPECT_EQ(user.getWin(), 30);
    EXPECT_EQ(user.getLose(), 12);
    EXPECT_EQ(user.getEscepeNum(), 4);
    const int figure[] = {user.getYuanXing(), user.getFaXing(),    user.getYanJing(),
                          user.getBiZi(),     user.getZui(),       user.getEr(),
                          user.getYiFu(),     user.getKuZi(),      user.getXie(),
                          user.getShiPin(),   user.getNeiShiPin(), user.getTaoZhuang(),
                          user.getErHuan(),   user.getXiangLian(), user.getWeiJin(),
                          user.getWenShen(),  user.getBeiJing()};
    const int expected[] = {1, 2, 3, 4, 0, 1, 11, 12, 13, -1, 1, -1, -1, -1, -1, -1, 88};
    // The comparison runs for the length of the first array, so the expected one must not be
    // shorter.
    EXPECT_TRUE(std::equal(std::begin(figure), std::end(figure), std::begin(expected)));
    EXPECT_EQ(user.getFigureFlag(), 1);
    EXPECT_EQ(user.getSilver(), 37.5);
    EXPECT_EQ(user.getCrown(), "2");
}

TEST(UserEntityTest, ShortOrOddLoginInfoStoresZeroAndEmptyText) {
    UserEntity user;
    std::vector<std::string> message = loginInfo();
    // Leading digits are read up to the first other character, giving 12, while a text with no
    // leading digits gives 0.
    message[1] = "12abc";
    message[6] = "abc";
    // Indexes 0 to 19 remain, so the value at 19 is still read as -1 and those from 20 on count as
    // missing.
    message.resize(20);
    user.fillFromLoginInfo(message);
    EXPECT_EQ(user.getUid(), 12);
    EXPECT_EQ(user.getMoney(), 0);
    EXPECT_EQ(user.getShiPin(), -1);
    EXPECT_EQ(user.getNeiShiPin(), 0);
    EXPECT_EQ(user.getBeiJing(), 0);
    EXPECT_EQ(user.getFigureFlag(), 0);
    EXPECT_EQ(user.getSilver(), 0);
    EXPECT_EQ(user.getCrown(), "");

    // The same record is filled again, so the missing positions must overwrite the stored 12 and
    // 30 with 0 and not leave them standing.
    std::vector<std::string> onlyKind = {"LoginInfo"};
    user.fillFromLoginInfo(onlyKind);
    EXPECT_EQ(user.getUid(), 0);
    EXPECT_EQ(user.getWin(), 0);
}

}  // namespace
}  // namespace zado::entity
