/*
 * Answers the seat and role questions that the table engine's parts share: inPlay, ownSeatToken
 * and owner go by the table's chair id, while ownSeat searches the seats for the player's user id,
 * and a needed but absent player or screen ends in an exception.
 */
#include "zado/userplayer/TableContext.h"

#include <stdexcept>
#include <utility>

#include "zado/socketdata/SyncTokens.h"

namespace zado::userplayer {

// The clocks are given the members, not the parameters, because screen has already been moved from
// when they are built.
TableContext::TableContext(platform::EventLoop& loop, const util::TableVariant::Traits& variant,
                           std::shared_ptr<ui::table::TableScreen> screen, Actions actions,
                           PhaseClocks::Reactions reactions)
    : variant_(variant),
      screen_(std::move(screen)),
      actions_(std::move(actions)),
      clocks_(table_, variant_, screen_, std::move(reactions), loop) {}

entity::UserEntity& TableContext::player() const {
    if (!me_) {
        throw std::logic_error("no player at the table");
    }
    return *me_;
}

ui::table::TableScreen& TableContext::screen() const {
    if (!screen_) {
        throw std::logic_error("the table screen was not built");
    }
    return *screen_;
}

bool TableContext::inPlay() const {
    return table_.getChairId() != -1 && table_.getChairCard() != "-1" && table_.getSiWang() == 0;
}

// User id 0 is not looked up: it also marks an empty seat, so the search could find one.
int TableContext::ownSeat() const {
    return myUid() == 0 ? -1 : table_.getChairIdByUid(myUid());
}

std::string TableContext::ownSeatToken(const socketdata::ParsedMessage& sync) const {
    const int seat = table_.getChairId();
    return entity::UserTableEntity::isSeat(seat) ? socketdata::SyncTokens::atSeat(sync, seat)
                                                 : "-1";
}

bool TableContext::owner() const {
    const int chair = table_.getChairId();
    return chair != -1 && chair == table_.getFangZhu();
}

}  // namespace zado::userplayer
