#pragma once

#include <string>

#include "support/EngineFixture.h"
#include "zado/entity/UserTableEntity.h"

namespace zado::testsupport {

// The engine at table 36 for the table's requests: the player "neo" (uid 42, password
// "secret", content server "http://cdn.test") with a seat of his choosing, and helpers that
// seat others and set the game running.
class TableRequestsFixture : public EngineFixture {
protected:
    TableRequestsFixture() {
        user->setUsername("neo");
        user->setPwd("secret");
        user->setCDNUrl("http://cdn.test");
        user->setUrl("http://web.test");
        user->setRequestURL("key");
    }

    // At the waiting table in the given seat (-1 a spectator), as its first snapshot leaves
    // it; nothing recorded yet.
    entity::UserTableEntity& seatedAt(int ownSeat) {
        atTable();
        auto& table = engine().userTableEntity();
        table.setGameStart(0);
        table.setChairId(ownSeat);
        if (ownSeat >= 0) {
            seat(ownSeat, user->getUid(), user->getUsername());
        }
        return table;
    }
    void seat(int chair, int uid, const std::string& name) {
        auto& table = engine().userTableEntity();
        table.setUidByChairId(chair, uid);
        table.setUserNameByChairId(chair, name);
    }
    void gameRunning(bool running) { engine().userTableEntity().setGameStart(running ? 1 : 0); }
};

}  // namespace zado::testsupport
