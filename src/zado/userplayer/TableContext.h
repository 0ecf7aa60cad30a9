#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/loop/EventLoop.h"
#include "zado/entity/GameSyncEntity.h"
#include "zado/entity/UserEntity.h"
#include "zado/entity/UserTableEntity.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/ui/table/TableScreen.h"
#include "zado/userplayer/PhaseClocks.h"
#include "zado/userplayer/VoiceRoom.h"
#include "zado/util/TableVariant.h"

namespace zado::userplayer {

// What the table engine's parts share, owned by the engine: the table state and the tokens the
// server hands out, the variant of the table, the player's own record, the table screen, the
// phase clocks, the voice room, and the engine's send, prompt and cue, with the questions every
// part asks of them. The player
// and the screen may be absent (before the first table, or a screen that failed to build); a
// step that needs one then fails and the guard of its message or control drops it.
class TableContext {
public:
    using Send = std::function<void(const std::string&)>;
    using Prompt = std::function<void(const std::string&)>;
    // Queues an announcement cue and plays the queue.
    using Cue = std::function<void(const std::string&)>;
    struct Actions {
        Send send;
        Prompt prompt;
        Cue cue;
    };

    // variant: the one of the room the engine serves, until a table entry gives its own.
    TableContext(platform::EventLoop& loop, const util::TableVariant::Traits& variant,
                 std::shared_ptr<ui::table::TableScreen> screen, Actions actions,
                 PhaseClocks::Reactions reactions);
    TableContext(const TableContext&) = delete;
    TableContext& operator=(const TableContext&) = delete;

    entity::UserTableEntity& table() { return table_; }
    const entity::UserTableEntity& table() const { return table_; }
    entity::GameSyncEntity& tokens() { return tokens_; }
    const entity::GameSyncEntity& tokens() const { return tokens_; }
    PhaseClocks& clocks() { return clocks_; }

    // What the table's variant does differently; set at each table entry.
    const util::TableVariant::Traits& variant() const { return variant_; }
    void setVariant(const util::TableVariant::Traits& variant) { variant_ = variant; }

    const std::shared_ptr<entity::UserEntity>& me() const { return me_; }
    void setMe(std::shared_ptr<entity::UserEntity> me) { me_ = std::move(me); }
    entity::UserEntity& player() const;

    bool hasScreen() const { return screen_ != nullptr; }
    const std::shared_ptr<ui::table::TableScreen>& screenView() const { return screen_; }
    ui::table::TableScreen& screen() const;

    // The table's voice room, none without voice.
    const std::shared_ptr<VoiceRoom>& voice() const { return voice_; }
    void setVoice(std::shared_ptr<VoiceRoom> voice) { voice_ = std::move(voice); }

    void send(const std::string& xml) const { actions_.send(xml); }
    void prompt(const std::string& text) const { actions_.prompt(text); }
    void cue(const std::string& name) const { actions_.cue(name); }

    std::string tableIdText() const { return std::to_string(table_.getTableId()); }
    std::string uidText() const { return std::to_string(player().getUid()); }
    // 0 before the player's record is known, which no seat or speaker ever matches.
    int myUid() const { return me_ ? me_->getUid() : 0; }
    bool isMe(int uid) const { return uid != 0 && uid == myUid(); }
    bool waiting() const { return table_.getGameStart() == 0; }
    bool seated() const { return table_.getChairId() >= 0; }
    // Seated, dealt and still in the game.
    bool inPlay() const;
    // The seat the player's buttons treat as his own: the lowest holding his user id, or -1.
    int ownSeat() const;
    // A night or vote sync carries one token per seat from field 2; the player's is the one of
    // his seat, "-1" while he holds none.
    std::string ownSeatToken(const socketdata::ParsedMessage& sync) const;
    // A spectator is never the owner, also at a table without one.
    bool owner() const;
    bool redDiamond() const { return player().getNeiShiPin() == 1; }

private:
    entity::UserTableEntity table_;
    entity::GameSyncEntity tokens_;
    util::TableVariant::Traits variant_;
    std::shared_ptr<entity::UserEntity> me_;
    std::shared_ptr<ui::table::TableScreen> screen_;
    std::shared_ptr<VoiceRoom> voice_;
    Actions actions_;
    // Last: its timers read the table state and the screen.
    PhaseClocks clocks_;
};

}  // namespace zado::userplayer
