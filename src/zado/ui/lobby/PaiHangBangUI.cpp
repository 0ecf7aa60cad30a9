#include "zado/ui/lobby/PaiHangBangUI.h"

#include <utility>

#include "zado/ui/lobby/PaiHangBangReader.h"
#include "zado/web/NamedEnvelope.h"
#include "zado/web/WebReply.h"

namespace zado::ui::lobby {

PaiHangBangUI::PaiHangBangUI(web::WebRequestPoster& poster, roles::ShellFeedback& dialogs)
    : poster_(poster), dialogs_(dialogs) {
    for (const PaiHangBoard& board : PaiHangBoard::all()) {
        if (platform::DisplayObject* button = pane_->getBoardButton(board.kind)) {
            const PaiHangBoard::Kind kind = board.kind;
            boardTaps_[kind] = button->onTap([this, kind] { clickBoardBtn(kind); });
        }
    }
    closeEvent_ = pane_->addEventListener(PaiHangBangPane::CLOSE_PAI_HANG_BANG_EVENT,
                                          [this] { dispatchEvent(CLOSE_PAI_HANG_BANG_EVENT); });
    addChild(pane_);
}

void PaiHangBangUI::initPaiHangBang(std::shared_ptr<const entity::UserEntity> myUserEntity) {
    myUserEntity_ = std::move(myUserEntity);
    clickZhBangBtn();
}

void PaiHangBangUI::clickBoardBtn(PaiHangBoard::Kind kind) {
    dialogs_.setSysMessage(kBusyText);
    sendBoardXml(PaiHangBoard::of(kind));
}

void PaiHangBangUI::sendBoardXml(const PaiHangBoard& board) {
    const std::string url = myUserEntity_ ? myUserEntity_->getUrl() : std::string();
    const std::weak_ptr<int> alive = alive_;
    poster_.post(
        url, board.path(), web::NamedEnvelope(),
        [this, alive, &board](const std::string& reply) {
            if (!alive.expired()) {
                boardComplete(board, reply);
            }
        },
        [this, alive] {
            if (!alive.expired()) {
                paiHangBangError();
            }
        });
}

void PaiHangBangUI::boardComplete(const PaiHangBoard& board, const std::string& reply) {
    const web::WebReply parsed(reply.size() <= PaiHangBangReader::kMaxReplyBytes ? reply
                                                                                 : std::string());
    paiHangList_ = PaiHangBangReader::loadXml(parsed, board);
    // A body that is no whole XML is a failed request; an empty board is an answer.
    if (!parsed.isWhole()) {
        dialogs_.showFailure(roles::ShellFeedback::kUnreadableReplyText);
    } else {
        dialogs_.removeSysMessage();
    }
    pane_->showBoard(board, paiHangList_, getMyPaiMing());
}

void PaiHangBangUI::paiHangBangError() {
    dialogs_.showNetworkFailure();
}

std::string PaiHangBangUI::getMyPaiMing() const {
    return PaiMingRanking::getMyPaiMing(paiHangList_,
                                        myUserEntity_ ? myUserEntity_->getUsername() : "");
}

}  // namespace zado::ui::lobby
