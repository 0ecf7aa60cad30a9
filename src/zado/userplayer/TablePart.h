#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "zado/entity/UserEntity.h"
#include "zado/entity/UserTableEntity.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/ui/table/TableScreen.h"

namespace zado::userplayer {

// What the game's turn, night and vote handlers share: the table state, the player and the
// table screen, all owned by the engine, and the readings of them that every handler needs.
class TablePart {
public:
    using Send = std::function<void(const std::string&)>;
    using Prompt = std::function<void(const std::string&)>;
    // Queues an announcement cue and plays the queue.
    using Cue = std::function<void(const std::string&)>;

protected:
    TablePart(entity::UserTableEntity& table, const std::shared_ptr<entity::UserEntity>& me,
              const std::shared_ptr<ui::table::TableScreen>& screen);

    ui::table::TableScreen& screen() const;
    // 0 before the player's record is known, which no seat or speaker ever matches.
    int myUid() const;
    bool isMe(int uid) const;
    bool waiting() const { return table_.getGameStart() == 0; }
    // Seated, dealt and still in the game.
    bool inPlay() const;
    // The seat the player's buttons treat as his own: the lowest holding his user id, or -1.
    int ownSeat() const;
    // A night or vote sync carries one token per seat from field 2; the player's is the one of
    // his seat, "-1" while he holds none.
    std::string ownSeatToken(const socketdata::ParsedMessage& sync) const;

    entity::UserTableEntity& table_;
    const std::shared_ptr<entity::UserEntity>& me_;
    const std::shared_ptr<ui::table::TableScreen>& screen_;
};

}  // namespace zado::userplayer
