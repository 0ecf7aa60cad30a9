/*
 * Answers the handlers' common questions about the player and his seat from state that the engine
 * owns. The player and screen pointers are held by reference, so one filled in after construction
 * counts from then on, and each is tested for null when it is used.
 */
#include "zado/userplayer/TablePart.h"

#include <stdexcept>

#include "zado/socketdata/SyncTokens.h"

namespace zado::userplayer {

TablePart::TablePart(entity::UserTableEntity& table, const std::shared_ptr<entity::UserEntity>& me,
                     const std::shared_ptr<ui::table::TableScreen>& screen)
    : table_(table), me_(me), screen_(screen) {}

ui::table::TableScreen& TablePart::screen() const {
    if (!screen_) {
        throw std::logic_error("the table screen was not built");
    }
    return *screen_;
}

int TablePart::myUid() const {
    return me_ ? me_->getUid() : 0;
}

bool TablePart::isMe(int uid) const {
    return uid != 0 && uid == myUid();
}

bool TablePart::inPlay() const {
    return table_.getChairId() != -1 && table_.getChairCard() != "-1" && table_.getSiWang() == 0;
}

// Without the test for 0, an unknown player would be looked up by the number that a freed seat
// holds.
int TablePart::ownSeat() const {
    return myUid() == 0 ? -1 : table_.getChairIdByUid(myUid());
}

// The seat may be -1, so it is tested before it picks a token.
std::string TablePart::ownSeatToken(const socketdata::ParsedMessage& sync) const {
    const int seat = table_.getChairId();
    return entity::UserTableEntity::isSeat(seat) ? socketdata::SyncTokens::atSeat(sync, seat)
                                                 : "-1";
}

}  // namespace zado::userplayer
