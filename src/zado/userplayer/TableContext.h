#pragma once

#include <functional>
#include <memory>
#include <string>

#include "zado/entity/UserEntity.h"
#include "zado/entity/UserTableEntity.h"
#include "zado/ui/table/TableScreen.h"

namespace zado::userplayer {

// What the table's request handlers share: the table state, the player, the screen, the send
// operation and the prompt, with the few questions they all ask of them. The player and the
// screen may be absent (before the first table, or a screen that failed to build); a handler
// that needs one then fails and its guard drops it.
class TableContext {
public:
    using Send = std::function<void(const std::string&)>;
    using Prompt = std::function<void(const std::string&)>;

    TableContext(entity::UserTableEntity& table, const std::shared_ptr<entity::UserEntity>& me,
                 const std::shared_ptr<ui::table::TableScreen>& screen, Send send, Prompt prompt);

    static bool isSeat(int seat) { return seat >= 0 && seat < entity::UserTableEntity::SEATS; }

    entity::UserTableEntity& table() const { return table_; }
    entity::UserEntity& player() const;
    ui::table::TableScreen& screen() const;
    void send(const std::string& xml) const { send_(xml); }
    void prompt(const std::string& text) const { prompt_(text); }

    std::string tableIdText() const { return std::to_string(table_.getTableId()); }
    std::string uidText() const { return std::to_string(player().getUid()); }
    bool waiting() const { return table_.getGameStart() == 0; }
    bool seated() const { return table_.getChairId() >= 0; }
    // A spectator is never the owner, also at a table without one.
    bool owner() const;
    bool redDiamond() const { return player().getNeiShiPin() == 1; }

private:
    entity::UserTableEntity& table_;
    const std::shared_ptr<entity::UserEntity>& me_;
    const std::shared_ptr<ui::table::TableScreen>& screen_;
    Send send_;
    Prompt prompt_;
};

}  // namespace zado::userplayer
