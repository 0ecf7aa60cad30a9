/*
 * Keeps one of two tabs selected and a badge that is attached only while team lines are unread. A
 * line that arrives under the history tab raises the count, and opening the team tab sets it back
 * to 0.
 */
#include "zado/ui/tablechat/TextChatTypeTipUI.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::tablechat {
namespace {

constexpr double kTeamTop = 80;

}  // namespace

TextChatTypeTipUI::TextChatTypeTipUI()
    : history_(std::make_unique<ChatTabButton>(*this, "TextHistoryNormalBtnPic",
                                               "TextHistoryPressedBtnPic", 0, 0)),
      team_(std::make_unique<ChatTabButton>(*this, "TextTeamNormalBtnPic", "TextTeamPressedBtnPic",
                                            0, kTeamTop)) {
    setName("TextChatTypeTipUI");
    // Placed once, at (30, 70), but not yet a child: the first counted line attaches it.
    badge_->setPosition(30, kTeamTop - 10);
    showLiShiJiLu();
}

void TextChatTypeTipUI::showLiShiJiLu() {
    history_->select(true);
    team_->select(false);
}

void TextChatTypeTipUI::showTeamMsgSelBtn() {
    history_->select(false);
    team_->select(true);
    initTeamChatCountUI();
}

void TextChatTypeTipUI::initTeamChatCountUI() {
    badge_->reset();
    // badge_ still owns the badge after this, ready for the next unread line.
    shell::DialogParts::detach(*badge_);
}

void TextChatTypeTipUI::addTeamChatCount() {
    if (team_->selected()) {
        return;
    }
    badge_->addCount();
    addChild(badge_);
}

}  // namespace zado::ui::tablechat
