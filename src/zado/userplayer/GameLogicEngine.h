#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/UserEntity.h"
#include "zado/socketdata/MessageSink.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/ui/table/GamePane.h"

namespace zado::userplayer {

// The controller of the table the player sits at, one per game-server login and serving every
// table of it. It shows the table screen as its only child, enters a table on the server's
// seat, takes the table's messages while the player is at it and raises "BackChoiceTable" when
// the server reports that the player left. Its handlers of the table's messages come one by
// one; until a kind has its handler the message is only kept among the last ones received.
class GameLogicEngine : public platform::Sprite {
public:
    // How many of the last table messages are kept.
    static constexpr std::size_t kKeptMessages = 64;

    // The kinds of table message that the dispatcher takes.
    static std::span<const std::string_view> tableKinds();

    GameLogicEngine(std::shared_ptr<socketdata::MessageSink> gameSocket,
                    std::shared_ptr<killrw::RenWuUtil> renWuUtil);
    std::string className() const override { return "GameLogicEngine"; }

    // Enters the table of the server's "SitDownTable" (its two fields) and asks for its players.
    void startGame(const std::string& tableId, const std::string& gameRoomIdStr,
                   std::shared_ptr<entity::UserEntity> myUserEntity);
    // From the entry at a table until the server reports the player's own leaving.
    bool getInGame() const { return inGame_; }
    // One table message; a kind outside the table's and a failure are dropped.
    void gameDateHelper(const socketdata::ParsedMessage& message);
    // Written at once, or after the player's send delay; a later send replaces a waiting one.
    void sendXmlToServer(const std::string& xml);

    ui::table::GamePane& gamePane() { return *gamePane_; }
    int tableId() const { return tableId_; }
    const std::deque<socketdata::ParsedMessage>& lastMessages() const { return lastMessages_; }

private:
    void dispatch(const socketdata::ParsedMessage& message);
    bool isOwn(const socketdata::ParsedMessage& message) const;
    // The player left the table: for the shop the table screen stays, otherwise the lobby
    // comes back.
    void playerOutTableToClient(const socketdata::ParsedMessage& message);
    void playerOutTableGoToDaoJuShangChengToClient(const socketdata::ParsedMessage& message);
    void keep(const socketdata::ParsedMessage& message);

    std::shared_ptr<entity::UserEntity> myUserEntity_;
    std::shared_ptr<socketdata::MessageSink> gameSocket_;
    std::shared_ptr<ui::table::GamePane> gamePane_;
    bool inGame_ = false;
    int tableId_ = 0;
    platform::Subscription intervalId_;
    std::deque<socketdata::ParsedMessage> lastMessages_;
};

}  // namespace zado::userplayer
