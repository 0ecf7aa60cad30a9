/*
 * Builds the leaderboard screen once and then refills the same widgets for each board. The
 * constructor looks up the buttons and headings inside the background by name, and showBoard
 * replaces the texts and rows. A row tap travels from the row list through clickPaimingListCellUI
 * to the owner, which can fill the figure panel and call showFigurePanel. The next showBoard takes
 * that panel off again.
 */
#include "zado/ui/lobby/PaiHangBangPane.h"

#include "platform/art/ArtLibrary.h"
#include "platform/display/ViewFinder.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::lobby {

PaiHangBangPane::PaiHangBangPane(std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                                 platform::EventLoop& loop)
    : figurePanel_(std::make_shared<wardrobe::LobbyRenWuFigureUI>(renWuUtil, loop)) {
    background_ = addChild(platform::ArtLibrary::create("PaiHangBangBGPic"));
    for (const PaiHangBoard& board : PaiHangBoard::all()) {
        // These are plain pointers into the background's tree; background_ holds the tree for as
        // long as the pane lives.
        boardButtons_[board.kind] =
            platform::ViewFinder::findByName(*background_, board.buttonName);
    }
    const platform::TextFormat headingFormat =
        shell::DialogParts::format(0xFFFFFF, kHeadingSize, platform::TextAlign::Center);
    for (int i = 0; i < PaiHangBoard::kHeadingCount; ++i) {
        // A name that is not found, or one that belongs to something other than a text field,
        // leaves null here, so every later use of a heading tests for it.
        headings_[i] = dynamic_cast<platform::TextField*>(
            platform::ViewFinder::findByName(*background_, "p" + std::to_string(i)));
        if (headings_[i] != nullptr) {
            headings_[i]->setSelectable(false);
            headings_[i]->setDefaultTextFormat(headingFormat);
        }
    }

    returnBtn_ = addChild(shell::ThreeStatusWithNoteCommonBtnUI::fromSymbols(
        "PersonalReturnBtnNormalPic", "PersonalReturnBtnPressedPic"));
    returnBtn_->setName("PaiHangBangReturnBtn");
    returnBtn_->setPosition(background_->width() - returnBtn_->width() - kReturnInset,
                            returnBtn_->height() + kReturnInset);
    returnTap_ = returnBtn_->onTap([this] { dispatchEvent(CLOSE_PAI_HANG_BANG_EVENT); });

    paiMingText_->setPosition(kPaiMingX, kPaiMingY);
    addChild(paiMingText_);

    scrollBox_ = addChild(std::make_shared<shell::ScrollBarTool>(
        nullptr, nullptr, nullptr, nullptr, kScrollWidth, kScrollHeight, loop));
    scrollBox_->setPosition(kScrollX, kScrollY);
    scrollBox_->setCartBody(rowList_);
    rowTap_ = rowList_->addEventListener(ClickPaimingListCellEvent::TYPE,
                                         [this] { clickPaimingListCellUI(); });

    // The panel is named, placed and scaled here but not added, so it stays off the screen until
    // showFigurePanel.
    figurePanel_->setName("paiHangRenWuFigureUI");
    figurePanel_->setPosition(kFigureX, kFigureY);
    figurePanel_->setScale(kFigureScale, kFigureScale);
}

void PaiHangBangPane::clickPaimingListCellUI() {
    // The index is stored before dispatching, since a listener reads the tapped row through
    // clickEvent().
    clickEvent_.setIndex(rowList_->clickEvent().getIndex());
    dispatchEvent(ClickPaimingListCellEvent::TYPE);
}

void PaiHangBangPane::showFigurePanel() {
    if (!showsFigurePanel()) {
        addChild(figurePanel_);
    }
}

void PaiHangBangPane::showBoard(const PaiHangBoard& board,
                                const std::optional<PaiMingRanking::PaiHangList>& paiMingList,
                                const std::string& myPaiMing) {
    shownList_ = paiMingList;
    // The figure belongs to a row of the board being replaced. figurePanel_ still owns the widget,
    // so it can be added again later.
    if (showsFigurePanel()) {
        removeChild(figurePanel_.get());
    }
    paiMingText_->setText(myPaiMing);
    for (int i = 0; i < PaiHangBoard::kHeadingCount; ++i) {
        if (headings_[i] != nullptr) {
            headings_[i]->setText(board.headings[i]);
        }
    }
    if (shownList_) {
        rowList_->showList(*shownList_);
    } else {
        rowList_->clearList();
    }
    // With one argument this sets the scroll position, not the box's place on the pane, so a board
    // opened after scrolling starts at its first row.
    scrollBox_->setPosition(0.0);
    scrollBox_->setCartBody(rowList_);
}

std::string PaiHangBangPane::heading(int column) const {
    // A column outside the array makes at() throw, while a heading missing from the background
    // reads as an empty string.
    return headings_.at(column) != nullptr ? headings_[column]->text() : std::string();
}

}  // namespace zado::ui::lobby
