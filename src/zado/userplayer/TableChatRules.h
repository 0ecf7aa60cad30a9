#pragma once

#include <functional>
#include <memory>
#include <string>

#include "zado/entity/UserEntity.h"
#include "zado/entity/UserTableEntity.h"
#include "zado/userplayer/PhaseClocks.h"
#include "zado/userplayer/RequiredScreen.h"
#include "zado/userplayer/TableSpeakers.h"

namespace zado::userplayer {

// What the player's typed text may become at the table: table chat, team chat, the small
// speaker or a kick command, by variant, game state, phase, card, seat and life. A refusal is a
// prompt or a log line and leaves the text in its input; a text that goes out empties the input
// and closes the chat gate for the chat cool-down. The text goes out as typed, with only its
// prefixes added.
class TableChatRules {
public:
    using Send = std::function<void(const std::string&)>;
    using Prompt = std::function<void(const std::string&)>;
    // The name after "-kick ".
    using KickByName = std::function<void(const std::string&)>;

    TableChatRules(entity::UserTableEntity& table, const std::shared_ptr<entity::UserEntity>& me,
                   RequiredScreen screen, PhaseClocks& clocks, TableSpeakers& speakers, Send send,
                   Prompt prompt, KickByName kickByName);

    // The send button and Enter of the active input.
    void clickChatSendBtn();
    void playerTableChatContextEnter();
    // The night panel's send button and Enter: team chat.
    void clickNightChatSendBtn();
    void playerNightTableChatContextEnter();
    // The text variant's input bar.
    void clickRoomChatBtn();
    // A picked quick phrase, already in every input.
    void clickQuickChatCellEvent();
    // The room-chat panel's tabs; the screen sets the chat kind as it shows one.
    void clickLiShiJiLuBtn();
    void clickTeamMsgBtn();
    void clickLaBaMsgBtnPic();
    void clickYouXiJinChengMsgBtn();

    void clickYuyinChatSendBtn();
    void sendTextChat(const std::string& text);

private:
    // Gives whether the text was a kick command, carried out or refused by the table.
    bool kickCommand(const std::string& text, int refusingTable);
    void voiceTableChat(const std::string& text);
    void voiceTeamChat(const std::string& text);
    void voiceSpeaker(const std::string& text);
    void textTableChat(const std::string& text);
    void textTeamChat(const std::string& text);
    // The cool-down's and the input's part of every send, then the message.
    void deliver(const std::string& xml);
    void sendTableChat(const std::string& text);
    void sendTeamChat(const std::string& text);
    // Spectators and players out talk among themselves in the text variant's team channel.
    void sendSpectatorLine(const std::string& text);
    void logLine(const std::string& text);

    int uid() const;
    bool seated() const;
    bool out() const;
    bool running() const;
    bool speaking() const;
    bool inTeam() const;
    // A civilian or one of the other roles that form no team.
    bool hasCardWithoutTeam() const;

    entity::UserTableEntity& table_;
    const std::shared_ptr<entity::UserEntity>& me_;
    RequiredScreen screen_;
    PhaseClocks& clocks_;
    TableSpeakers& speakers_;
    Send send_;
    Prompt prompt_;
    KickByName kickByName_;
};

}  // namespace zado::userplayer
