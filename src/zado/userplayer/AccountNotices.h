#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "zado/entity/UserEntity.h"
#include "zado/roles/ShellFeedback.h"
#include "zado/socketdata/MessageSink.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/ui/lobby/LobbyShell.h"
#include "zado/userplayer/TableNotices.h"

namespace zado::userplayer {

// The lobby's handlers of the server messages that concern the player as an account: pop-up
// texts, beans, scores, loudspeakers, announcements, family, task rewards, the pet and the big
// picture. They keep the player's record, the lobby shell's counters and, where the table
// needs them, the table engine current, in the lobby and at a table alike. What each handler
// needs is looked up when the message comes, since the lobby gets its parts one by one.
class AccountNotices {
public:
    // The parts of the lobby the handlers reach; each may answer none.
    struct Lobby {
        std::function<entity::UserEntity*()> record;
        std::function<ui::lobby::LobbyShell*()> shell;
        // The table engine, from the hand-over on.
        std::function<TableNotices*()> table;
    };
    using Handler = void (AccountNotices::*)(const socketdata::ParsedMessage&);
    struct Row {
        std::string_view kind;
        Handler handler;
    };
    static std::span<const Row> rows();

    static inline const std::string kSmallLaBa = "small";
    static inline const std::string kBigLaBa = "big";

    // feedback: where the notices' prompts show.
    AccountNotices(Lobby lobby, roles::ShellFeedback& feedback)
        : lobby_(std::move(lobby)), feedback_(feedback) {}

    void tanChuMessToPlayer(const socketdata::ParsedMessage& message);
    void userMessage(const socketdata::ParsedMessage& message);
    void playerMoney(const socketdata::ParsedMessage& message);
    void playerSilver(const socketdata::ParsedMessage& message);
    void changeUserInfo(const socketdata::ParsedMessage& message);
    void playerLaBa(const socketdata::ParsedMessage& message);
    void playerDaLaBa(const socketdata::ParsedMessage& message);
    void getAnnouncementChat(const socketdata::ParsedMessage& message);
    void figureFinish(const socketdata::ParsedMessage& message);
    void joinOrLeaveFamily(const socketdata::ParsedMessage& message);
    void taskUserChangeToClient(const socketdata::ParsedMessage& message);
    void userTakingPetInfoToClient(const socketdata::ParsedMessage& message);
    void getUserLargePic(const socketdata::ParsedMessage& message);
    // "TaskOver", "TaskTimer" and "ThrowBottleMessToClient": taken off the stream, no effect.
    void noEffect(const socketdata::ParsedMessage& message);

    // The personal panel shows the record's big picture.
    void showDialogPic();

private:
    // The record, when the message's user id in that field is the player's own.
    entity::UserEntity* ownRecord(const socketdata::ParsedMessage& message,
                                  std::string_view userIdField) const;
    entity::UserEntity* record() const { return lobby_.record ? lobby_.record() : nullptr; }
    ui::lobby::LobbyShell* shell() const { return lobby_.shell ? lobby_.shell() : nullptr; }
    TableNotices* table() const { return lobby_.table ? lobby_.table() : nullptr; }
    TableNotices* tableInGame() const;
    // The own record's beans of one kind, then the lobby shell's counters of that kind.
    void storeBeans(const socketdata::ParsedMessage& message,
                    void (entity::UserEntity::*store)(double),
                    double (entity::UserEntity::*stored)() const,
                    void (ui::lobby::LobbyShell::*show)(double));

    Lobby lobby_;
    roles::ShellFeedback& feedback_;
};

}  // namespace zado::userplayer
