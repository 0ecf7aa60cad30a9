#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "killrw/RenWuUtil.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/lobby/ClickPaimingListCellEvent.h"
#include "zado/ui/lobby/PaiHangBoard.h"
#include "zado/ui/lobby/PaiMingRanking.h"
#include "zado/ui/lobby/PaiMingTextUI.h"
#include "zado/ui/lobby/PaimingListUI.h"
#include "zado/ui/shell/ScrollBarTool.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"
#include "zado/ui/wardrobe/LobbyRenWuFigureUI.h"

namespace zado::ui::lobby {

// The leaderboard screen: the six board buttons and the column headings of its background,
// the player's own rank, the rows in a box that scrolls by dragging, and the return button. It
// shows what its owner gives it and sends nothing itself. A tapped row's position is relayed to
// the owner as "ClickPaimingListCellEvent"; the owner may then show that player's figure on the
// screen's own figure panel, between the own rank and the rows, until the next board.
class PaiHangBangPane : public platform::Sprite {
public:
    static constexpr const char* CLOSE_PAI_HANG_BANG_EVENT = "ClosePaiHangBangEvent";
    static constexpr double kPaiMingX = 393;
    static constexpr double kPaiMingY = 194;
    static constexpr double kScrollX = 35;
    static constexpr double kScrollY = 652;
    static constexpr double kScrollWidth = 650;
    static constexpr double kScrollHeight = 470;
    static constexpr double kReturnInset = 2;
    static constexpr double kHeadingSize = 28;
    static constexpr double kFigureX = 249;
    static constexpr double kFigureY = 250;
    static constexpr double kFigureScale = 0.5;

    // The figure panel draws its parts from the figure catalogue.
    PaiHangBangPane(std::shared_ptr<killrw::RenWuUtil> renWuUtil, platform::EventLoop& loop);
    std::string className() const override { return "PaiHangBangPane"; }

    platform::DisplayObject* getBoardButton(PaiHangBoard::Kind kind) const {
        return boardButtons_[kind];
    }
    platform::DisplayObject* getZhBang() const { return getBoardButton(PaiHangBoard::kZongHe); }
    platform::DisplayObject* getSsBang() const { return getBoardButton(PaiHangBoard::kShaShou); }
    platform::DisplayObject* getJcBang() const { return getBoardButton(PaiHangBoard::kJingCha); }
    platform::DisplayObject* getYxBang() const { return getBoardButton(PaiHangBoard::kPingMin); }
    platform::DisplayObject* getMlBang() const { return getBoardButton(PaiHangBoard::kMeiLi); }
    platform::DisplayObject* getMqBang() const { return getBoardButton(PaiHangBoard::kMingQi); }

    // Shows a board: its headings, the own rank and its rows from the top; no list shows no
    // rows.
    void showBoard(const PaiHangBoard& board,
                   const std::optional<PaiMingRanking::PaiHangList>& paiMingList,
                   const std::string& myPaiMing);

    // The listed player's figure panel, filled by the owner; on view from showFigurePanel until
    // the next board is shown.
    wardrobe::LobbyRenWuFigureUI& figurePanel() { return *figurePanel_; }
    const wardrobe::LobbyRenWuFigureUI& figurePanel() const { return *figurePanel_; }
    void showFigurePanel();
    bool showsFigurePanel() const { return figurePanel_->parent() == this; }
    const ClickPaimingListCellEvent& clickEvent() const { return clickEvent_; }

    const std::optional<PaiMingRanking::PaiHangList>& shownList() const { return shownList_; }
    std::string heading(int column) const;
    const PaiMingTextUI& paiMingText() const { return *paiMingText_; }
    const PaimingListUI& rowList() const { return *rowList_; }
    PaimingListUI& rowList() { return *rowList_; }
    const shell::ScrollBarTool& scrollBox() const { return *scrollBox_; }
    shell::ScrollBarTool& scrollBox() { return *scrollBox_; }
    const shell::ThreeStatusWithNoteCommonBtnUI& returnButton() const { return *returnBtn_; }

private:
    // Relays the row list's tap with the same position.
    void clickPaimingListCellUI();

    std::shared_ptr<platform::DisplayObject> background_;
    std::array<platform::DisplayObject*, PaiHangBoard::kCount> boardButtons_{};
    std::array<platform::TextField*, PaiHangBoard::kHeadingCount> headings_{};
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> returnBtn_;
    std::shared_ptr<PaiMingTextUI> paiMingText_ = std::make_shared<PaiMingTextUI>();
    std::shared_ptr<shell::ScrollBarTool> scrollBox_;
    std::shared_ptr<PaimingListUI> rowList_ = std::make_shared<PaimingListUI>();
    std::shared_ptr<wardrobe::LobbyRenWuFigureUI> figurePanel_;
    std::optional<PaiMingRanking::PaiHangList> shownList_;
    ClickPaimingListCellEvent clickEvent_;
    platform::Subscription returnTap_;
    platform::Subscription rowTap_;
};

}  // namespace zado::ui::lobby
