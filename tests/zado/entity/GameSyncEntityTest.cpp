/*
 * Runs the same checks over ten kinds of token by way of a table of member pointers. A token that
 * was never set is nullopt and is written as "null", while one that was set comes back exactly as
 * given.
 */
#include "zado/entity/GameSyncEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zado::entity {
namespace {

// One token's getter and setter as member pointers, with a name that tells in a failure message
// which kind broke.
struct TokenKind {
    const char* name;
    const GameSyncEntity::Token& (GameSyncEntity::*get)() const;
    void (GameSyncEntity::*set)(std::string);
};

// A kind has to be listed here for the looping tests to cover it. The list is built once, on the
// first call.
const std::vector<TokenKind>& tokenKinds() {
    static const std::vector<TokenKind> kinds = {
        {"zb", &GameSyncEntity::getZbSyncId, &GameSyncEntity::setZbSyncId},
        {"tuiChu", &GameSyncEntity::getTuiChuSyncId, &GameSyncEntity::setTuiChuSyncId},
        {"kaiShiFaYan", &GameSyncEntity::getKaiShiFaYanSyncId,
         &GameSyncEntity::setKaiShiFaYanSyncId},
        {"jieShuFaYan", &GameSyncEntity::getJieShuFaYanSyncId,
         &GameSyncEntity::setJieShuFaYanSyncId},
        {"yanRen", &GameSyncEntity::getYanRenSyncId, &GameSyncEntity::setYanRenSyncId},
        {"zevEdu", &GameSyncEntity::getZevEduSyncId, &GameSyncEntity::setZevEduSyncId},
        {"touPiao", &GameSyncEntity::getTouPiaoSyncId, &GameSyncEntity::setTouPiaoSyncId},
        {"baoFei", &GameSyncEntity::getBaoFeiSyncId, &GameSyncEntity::setBaoFeiSyncId},
        {"zhaZhen", &GameSyncEntity::getZhaZhenSyncId, &GameSyncEntity::setZhaZhenSyncId},
        {"juJi", &GameSyncEntity::getJuJiSyncId, &GameSyncEntity::setJuJiSyncId},
    };
    return kinds;
}

TEST(GameSyncEntityTest, ATokenNeverReceivedTravelsAsNull) {
    const GameSyncEntity sync;
    for (const TokenKind& kind : tokenKinds()) {
        EXPECT_EQ((sync.*kind.get)(), std::nullopt) << kind.name;
        EXPECT_EQ(GameSyncEntity::written((sync.*kind.get)()), "null") << kind.name;
    }
}

TEST(GameSyncEntityTest, EachKindKeepsItsOwnLastTokenUnchanged) {
    GameSyncEntity sync;
    // All kinds are set before the first is read, so two kinds sharing storage would show up as a
    // wrong value. The second set replaces the "old" token, and the blanks and angle brackets show
    // that nothing is trimmed or escaped.
    for (const TokenKind& kind : tokenKinds()) {
        (sync.*kind.set)(std::string("old ") + kind.name);
        (sync.*kind.set)(std::string(" <") + kind.name + "> ");
    }
    for (const TokenKind& kind : tokenKinds()) {
        const std::string expected = std::string(" <") + kind.name + "> ";
        EXPECT_EQ((sync.*kind.get)(), expected) << kind.name;
        EXPECT_EQ(GameSyncEntity::written((sync.*kind.get)()), expected) << kind.name;
    }
}

// An empty token that was received must stay distinct from one that never came, so only the latter
// is written as "null".
TEST(GameSyncEntityTest, AnEmptyTokenIsStoredAndTravelsEmptyNotAsNull) {
    GameSyncEntity sync;
    sync.setJieShuFaYanSyncId("");
    EXPECT_EQ(sync.getJieShuFaYanSyncId(), "");
    EXPECT_EQ(GameSyncEntity::written(sync.getJieShuFaYanSyncId()), "");
    EXPECT_EQ(GameSyncEntity::written(sync.getTuiChuSyncId()), "null");
}

}  // namespace
}  // namespace zado::entity
