/*
 * Checks the player's right to cut a microphone or remove someone, then sends the request to the
 * server. The owner and vote confirms of the kick dialog both run through kickChosenAndClose into
 * kickPlayerByUserName, where the name and the cool-down are checked; the prop confirm sends a
 * message of its own. The cool-downs are flags in the table state paired with a timer from the
 * phase clocks, so a flag is lowered and its timer started together. An incoming kick request uses
 * the same kick flag as the player's own vote.
 */
#include "zado/userplayer/TableKicks.h"

#include <string_view>

#include "zado/socketdata/SendXmlHelper.h"
#include "zado/util/SaveData.h"

namespace zado::userplayer {
namespace {

using socketdata::SendXmlHelper;

// The fields of "ServerRequestKick".
constexpr socketdata::FieldName kRequestText = "c1";
constexpr socketdata::FieldName kRequestUserId = "c2";

}  // namespace

std::span<const TableRow<TableKicks>> TableKicks::rows() {
    static const TableRow<TableKicks> table[] = {
        {"ServerRequestKick", &TableKicks::requestKickToPlayer},
    };
    return table;
}

void TableKicks::clickQieMaiPic() {
    auto& table = context_.table();
    // Without the red diamond or outside the waiting phase the click is dropped without a prompt;
    // only the cool-down is explained to the player.
    if (!context_.redDiamond() || !context_.waiting()) {
        return;
    }
    if (!table.getQieMaiFlag()) {
        context_.prompt("切麦功能至少间隔2秒钟。");
        return;
    }
    table.setQieMaiFlag(false);
    context_.clocks().startQieMaiTimerHandler();
    context_.send(SendXmlHelper::buildClientQieMaiXml(context_.tableIdText(), context_.uidText()));
}

void TableKicks::kickPlayerByUserName(const std::string& kickUserName) {
    auto& table = context_.table();
    // Ownership counts three times below: it gives the right to kick, passes over a running
    // cool-down and starts no new one.
    const bool owner = context_.owner();
    if (!context_.redDiamond() && !owner) {
        context_.prompt("带有红钻或房主才能发起踢人投票。");
        return;
    }
    if (!context_.waiting()) {
        return;
    }
    if (!owner && !table.getKickFlag()) {
        context_.prompt("踢人投票功能至少间隔60秒。");
        return;
    }
    // Whole names only: a part of a name is nobody's.
    if (kickUserName.empty() || !util::SaveData::userNameListHas(kickUserName)) {
        context_.prompt("请选择要玩家，然后才请其离开房间。");
        return;
    }
    // The cool-down starts only after every check has passed, so a mistyped name does not cost the
    // player his next vote.
    if (!owner) {
        table.setKickFlag(false);
        context_.clocks().startKickTimerHandler();
    }
    context_.send(SendXmlHelper::buildClientKickByNameXml(context_.tableIdText(),
                                                          context_.uidText(), kickUserName));
}

void TableKicks::requestKickToPlayer(const socketdata::ParsedMessage& message) {
    // Someone else's vote blocks this player's own for a cool-down too. An owner is not held up,
    // since kickPlayerByUserName does not look at the flag for him.
    context_.table().setKickFlag(false);
    context_.clocks().startKickTimerHandler();
    context_.screen().showKickRequestForm(std::string(message.field(kRequestUserId)),
                                          std::string(message.field(kRequestText)));
}

void TableKicks::clickKickAgreeBtn() {
    auto& screen = context_.screen();
    screen.removeKickRequestForm();
    // Read after the form was removed, so the screen has to keep the id beyond the removal. An
    // empty id sends no consent.
    const std::string kickUserId = screen.getKickUserId();
    if (!kickUserId.empty()) {
        context_.send(SendXmlHelper::buildClientAgreeKickXml(context_.tableIdText(),
                                                             context_.uidText(), kickUserId));
    }
}

void TableKicks::clickKickNOAgreeBtn() {
    context_.screen().removeKickRequestForm();
}

std::string TableKicks::chosenName() const {
    std::string name = context_.screen().getFZKickSelectName();
    if (name.empty()) {
        context_.prompt("请选择玩家！");
    }
    return name;
}

void TableKicks::kickChosenAndClose() {
    if (const std::string name = chosenName(); !name.empty()) {
        kickPlayerByUserName(name);
        // Closed whatever the kick decided: its prompt tells the player why nothing went out.
        context_.screen().removeFZKickDiaUI();
    }
}

void TableKicks::clickFZKickQDBtnPic() {
    if (!context_.owner()) {
        context_.prompt("房主才能踢人。");
        return;
    }
    if (!context_.waiting()) {
        return;
    }
    kickChosenAndClose();
}

// Needs neither ownership nor the red diamond and leaves the kick cool-down alone. Unlike the
// other two confirms it does not close the dialog.
void TableKicks::clickDFJKickQDBtnPic() {
    if (!context_.waiting()) {
        return;
    }
    if (const std::string name = chosenName(); !name.empty()) {
        context_.send(
            SendXmlHelper::buildClientFeiJiaoXml(context_.tableIdText(), context_.uidText(), name));
    }
}

void TableKicks::clickTouPiaoKickQDBtnPic() {
    // Stricter than kickPlayerByUserName: an owner without the red diamond is refused here and has
    // to use the owner confirm.
    if (!context_.redDiamond()) {
        context_.prompt("只有红钻玩家才能发起踢人投票。");
        return;
    }
    if (!context_.waiting()) {
        return;
    }
    kickChosenAndClose();
}

}  // namespace zado::userplayer
