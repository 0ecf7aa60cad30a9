/*
 * Turns taps on the board buttons and rows into web requests and the replies into what the pane
 * shows. A board tap runs clickBoardBtn, sendBoardXml, post and, on reply, boardComplete, which
 * replaces paiHangList_ before the pane draws it. A row tap takes the same post to
 * paiHangBangUserXingXiangComplete, which checks its reply against that list and against
 * boardsShown_. Both kinds of request share one error handler. initPaiHangBang should come first,
 * since the service address, the CDN address and the own rank are read from the record it stores.
 */
#include "zado/ui/lobby/PaiHangBangUI.h"

#include <utility>

#include "zado/ui/lobby/LobbyPetPlacement.h"
#include "zado/ui/lobby/PaiHangBangReader.h"
#include "zado/ui/lobby/PaiHangXingXiangReader.h"
#include "zado/util/ZadoGameConst.h"
#include "zado/web/NamedEnvelope.h"
#include "zado/web/WebReply.h"

namespace zado::ui::lobby {

PaiHangBangUI::PaiHangBangUI(web::WebRequestPoster& poster, roles::ShellFeedback& dialogs,
                             std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                             platform::EventLoop& loop)
    : poster_(poster),
      dialogs_(dialogs),
      pane_(std::make_shared<PaiHangBangPane>(std::move(renWuUtil), loop)) {
    for (const PaiHangBoard& board : PaiHangBoard::all()) {
        if (platform::DisplayObject* button = pane_->getBoardButton(board.kind)) {
            const PaiHangBoard::Kind kind = board.kind;
            // The kind is captured by value because the loop's board reference ends with each
            // pass.
            boardTaps_[kind] = button->onTap([this, kind] { clickBoardBtn(kind); });
        }
    }
    closeEvent_ = pane_->addEventListener(PaiHangBangPane::CLOSE_PAI_HANG_BANG_EVENT,
                                          [this] { dispatchEvent(CLOSE_PAI_HANG_BANG_EVENT); });
    // The event itself carries no position, so the handler reads it from the pane's clickEvent().
    rowTap_ = pane_->addEventListener(ClickPaimingListCellEvent::TYPE, [this] {
        onSelectionChanged(pane_->clickEvent().getIndex());
    });
    addChild(pane_);
}

void PaiHangBangUI::initPaiHangBang(std::shared_ptr<const entity::UserEntity> myUserEntity) {
    myUserEntity_ = std::move(myUserEntity);
    // The request reads its address from myUserEntity_ while it is being posted, so the record has
    // to be stored before this call.
    clickZhBangBtn();
}

void PaiHangBangUI::clickBoardBtn(PaiHangBoard::Kind kind) {
    dialogs_.setSysMessage(kBusyText);
    sendBoardXml(PaiHangBoard::of(kind));
}

void PaiHangBangUI::sendBoardXml(const PaiHangBoard& board) {
    // Capturing the board by reference holds until the reply because clickBoardBtn passes an
    // element of the static board table, not a local.
    post(board.path(variant_), web::NamedEnvelope(),
         [this, &board](const std::string& reply) { boardComplete(board, reply); });
}

void PaiHangBangUI::post(std::string_view path, const web::NamedEnvelope& envelope,
                         std::function<void(const std::string&)> onReply) {
    const std::string url = myUserEntity_ ? myUserEntity_->getUrl() : std::string();
    const std::weak_ptr<int> alive = alive_;
    // Both handlers test the weak token before they touch the controller. The reply handler owns
    // its copy of onReply, so the callback outlives this call.
    poster_.post(
        url, path, envelope,
        [alive, onReply = std::move(onReply)](const std::string& reply) {
            if (!alive.expired()) {
                onReply(reply);
            }
        },
        [this, alive] {
            if (!alive.expired()) {
                paiHangBangError();
            }
        });
}

void PaiHangBangUI::boardComplete(const PaiHangBoard& board, const std::string& reply) {
    // A body over the limit is swapped for empty text, so its content is never parsed; one of
    // exactly kMaxReplyBytes still is.
    const web::WebReply parsed(reply.size() <= PaiHangBangReader::kMaxReplyBytes ? reply
                                                                                 : std::string());
    paiHangList_ = PaiHangBangReader::loadXml(parsed, board);
    // A body that is no whole XML is a failed request; an empty board is an answer.
    if (!parsed.isWhole()) {
        dialogs_.showFailure(roles::ShellFeedback::kUnreadableReplyText);
    } else {
        dialogs_.removeSysMessage();
    }
    // This counts failed replies too, since they also replace the list; figures asked for on the
    // earlier board then no longer match.
    ++boardsShown_;
    // getMyPaiMing searches paiHangList_, so it must be called after the new list is in place.
    pane_->showBoard(board, paiHangList_, getMyPaiMing());
}

void PaiHangBangUI::onSelectionChanged(int index) {
    if (!paiHangList_ || index < 0 || index >= static_cast<int>(paiHangList_->size())) {
        return;
    }
    web::NamedEnvelope envelope("renwuxingxiang");
    envelope.text("uid", (*paiHangList_)[index].getUid())
        .text("idx", index)
        .cdata("c", util::ZadoGameConst::GAME_ID_ZADO);
    // The count is copied at the tap. If it was 4 then and another board has since made it 5, the
    // figure's reply is dropped.
    const int boardShown = boardsShown_;
    post(kXingXiangPath, envelope, [this, boardShown](const std::string& reply) {
        paiHangBangUserXingXiangComplete(boardShown, reply);
    });
}

void PaiHangBangUI::paiHangBangUserXingXiangComplete(int boardShown, const std::string& reply) {
    const auto figures = PaiHangXingXiangReader::setXingXiangXml(reply);
    // Only the first record counts, and only while the board it answers is on view.
    if (boardShown != boardsShown_ || !figures || figures->empty() || !paiHangList_) {
        return;
    }
    const entity::UserEntity& figure = figures->front();
    // The echoed row must exist in the list on view: with 10 rows, 0 to 9 pass and 10 is ignored.
    if (figure.getIdx() < 0 || figure.getIdx() >= static_cast<int>(paiHangList_->size())) {
        return;
    }
    wardrobe::LobbyRenWuFigureUI& panel = pane_->figurePanel();
    panel.setRenWuBG(cdnUrl(), figure.getBeiJing(), kFigureBackgroundLoadFlag);
    panel.setRenWu(cdnUrl(), entity::partsOf(figure.figureValues()));
    showPetFigure(figure.getYuanXing(), cdnUrl(), figure.getPetFigureStr());
    pane_->showFigurePanel();
}

void PaiHangBangUI::showPetFigure(int yuanXingId, const std::string& cdnUrl,
                                  const std::string& petFigureStr) {
    LobbyPetPlacement::showPetFigure(pane_->figurePanel().pet(), yuanXingId, cdnUrl, petFigureStr);
}

std::string PaiHangBangUI::cdnUrl() const {
    return myUserEntity_ ? myUserEntity_->getCDNUrl() : std::string();
}

void PaiHangBangUI::paiHangBangError() {
    dialogs_.showNetworkFailure();
}

std::string PaiHangBangUI::getMyPaiMing() const {
    // The rank is looked up afresh in the current list at each call, so it follows the board last
    // received.
    return PaiMingRanking::getMyPaiMing(paiHangList_,
                                        myUserEntity_ ? myUserEntity_->getUsername() : "");
}

}  // namespace zado::ui::lobby
