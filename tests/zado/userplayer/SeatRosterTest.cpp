#include "zado/userplayer/SeatRoster.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zado::userplayer {
namespace {

using entity::UserTableEntity;

// The lists written from nothing, as a refresh that reuses no entry would write them.
struct Rebuilt {
    std::vector<std::string> kickList;
    std::string names;

    explicit Rebuilt(const UserTableEntity& table) {
        for (int seat = 0; seat < UserTableEntity::SEATS; ++seat) {
            if (table.getUidByChairId(seat) == 0) {
                continue;
            }
            const std::string name(table.userNameAt(seat));
            kickList.push_back(table.getFamilyNicknameByChairId(seat) + "," + name + "," +
                               std::to_string(seat + 1) + "号");
            SeatRoster::addName(names, name);
        }
    }
};

TEST(SeatRosterTest, ListsTheOccupiedSeatsInSeatOrder) {
    UserTableEntity table;
    table.setUidByChairId(9, 19);
    table.setUserNameByChairId(9, "x");
    table.setUidByChairId(0, 10);
    table.setUserNameByChairId(0, std::string());
    table.setFamilyNicknameByChairId(0, "f");
    table.setUidByChairId(5, 15);
    table.setUserNameByChairId(5, "me");
    SeatRoster roster;
    roster.update(table);
    EXPECT_EQ(roster.kickList(), (std::vector<std::string>{"f,,1号", ",me,6号", ",x,10号"}));
    // The empty first name is joined without a comma.
    EXPECT_EQ(roster.names(), "me,x");
}

// Sit-downs, leavings, renamings, family changes and table entries in random order, each
// followed by an update: the lists kept up to date must read as the lists written from nothing,
// whichever entries were reused.
TEST(SeatRosterTest, UpdatesReadAsListsWrittenFromNothing) {
    const std::vector<std::string> names = {"", "a", "bob", "玩家1", "a,b", "bo"};
    const std::vector<std::string> families = {"", "家族", "f", "bob"};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        const auto pick = [&random](const std::vector<std::string>& from) {
            return from[random() % from.size()];
        };
        UserTableEntity table;
        SeatRoster roster;
        for (int step = 0; step < 200; ++step) {
            const int changes = 1 + static_cast<int>(random() % 3);
            for (int change = 0; change < changes; ++change) {
                const int seat = static_cast<int>(random() % UserTableEntity::SEATS);
                switch (random() % 6) {
                    case 0:
                        table.setUidByChairId(seat, 0);
                        table.setUserNameByChairId(seat, std::nullopt);
                        break;
                    case 1:
                        table.setUidByChairId(seat, 100 + seat);
                        table.setUserNameByChairId(seat, pick(names));
                        table.setFamilyNicknameByChairId(seat, pick(families));
                        break;
                    case 2:
                        table.setUserNameByChairId(seat, pick(names));
                        break;
                    case 3:
                        table.setFamilyNicknameByChairId(seat, pick(families));
                        break;
                    case 4:
                        table.setUidByChairId(seat, 100 + seat);
                        break;
                    default:
                        // Rarely: entering a table empties the seats and keeps the families.
                        if (random() % 10 == 0) {
                            table.initTableEntity();
                        }
                        break;
                }
            }
            roster.update(table);
            const Rebuilt expected(table);
            ASSERT_EQ(roster.kickList(), expected.kickList) << "seed " << seed << " step " << step;
            ASSERT_EQ(roster.names(), expected.names) << "seed " << seed << " step " << step;
        }
    }
}

}  // namespace
}  // namespace zado::userplayer
