/*
 * Lays out the kick dialog over a backdrop and turns taps into events. The candidate list lives in
 * the form, which takes the inputs and keeps the selected name; this class adds the buttons around
 * it. All the confirm pictures are made once at one shared spot but stay off the stage until
 * showBtn picks one. A confirm tap only dispatches its event, so a listener has to read the name
 * through getFZKickSelectName, which is empty while no row is selected.
 */
#include "zado/ui/table/FZKickDiaUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/NamedSymbol.h"
#include "zado/ui/shell/TransparentShelterUI.h"
#include "zado/ui/table/TableScreen.h"

namespace zado::ui::table {
namespace {

// Indexed by the Confirm enum, so both must keep the same order: owner, prop, highlighted prop,
// vote.
constexpr std::array<const char*, 4> kConfirmSymbols = {"FZKickQDBtnPic", "DiaDFJBtnPic",
                                                        "DiaDFJOverBtnPic", "DiaTouPiaoKickBtnPic"};
constexpr double kListLeft = 28;
constexpr double kListTop = 110;
constexpr double kButtonsFromBottom = 120;
constexpr double kButtonGap = 60;
constexpr double kCloseInset = 20;

}  // namespace

FZKickDiaUI::FZKickDiaUI(platform::EventLoop& loop)
    : background_(platform::ArtLibrary::create("FZKickDiaBGPic")),
      form_(std::make_shared<FZKickForm>(loop)) {
    background_->setName("FZKickDiaBGPic");
    background_->setMouseEnabled(false);
    shell::DialogParts::addOnBackdrop(*this, std::make_shared<shell::TransparentShelterUI>(),
                                      background_);
    // Read after addOnBackdrop, so that any place it gives the background carries into the offsets
    // below.
    const double left = background_->x();
    const double top = background_->y();

    form_->setPosition(left + kListLeft, top + kListTop);
    addChild(form_);

    for (std::size_t i = 0; i < confirms_.size(); ++i) {
        confirms_[i] = platform::ArtLibrary::create(kConfirmSymbols[i]);
        confirms_[i]->setName(kConfirmSymbols[i]);
    }
    const double buttonsY = top + background_->height() - kButtonsFromBottom;
    const double confirmWidth = confirms_[kOwner]->width();
    // Centres a confirm button and the refresh button as a pair, taking both to be as wide as the
    // owner picture. With a background 680 wide and a confirm 200 wide, the pair starts at (680 -
    // 400 - 60) / 2 = 110 from the left and refresh at 370.
    const double pairLeft = left + (background_->width() - 2 * confirmWidth - kButtonGap) / 2;
    for (auto& confirm : confirms_) {
        confirm->setPosition(pairLeft, buttonsY);
    }
    auto refresh = shell::NamedSymbol::place(*this, "KickShuaXinBtn",
                                             pairLeft + confirmWidth + kButtonGap, buttonsY);
    // Refresh rebuilds the rows from the inputs already stored, which also drops the selection.
    subscriptions_.push_back(refresh->onTap([this] { show(); }));

    auto close = shell::NamedSymbol::place(*this, "MsgConfirmCloseBtnPic");
    close->setPosition(left + background_->width() - close->width() - kCloseInset,
                       top + kCloseInset);
    subscriptions_.push_back(close->onTap([this] { shell::DialogParts::detach(*this); }));

    subscriptions_.push_back(confirms_[kOwner]->onTap(
        [this] { dispatchEvent(TableScreen::Events::kOwnerKickConfirmed); }));
    subscriptions_.push_back(confirms_[kVote]->onTap(
        [this] { dispatchEvent(TableScreen::Events::kVoteKickConfirmed); }));
    subscriptions_.push_back(confirms_[kProp]->addTouchListener(
        platform::TouchType::Over, [this](platform::TouchEvent&) { showPropOver(true); }));
    subscriptions_.push_back(confirms_[kPropOver]->addTouchListener(
        platform::TouchType::Out, [this](platform::TouchEvent&) { showPropOver(false); }));
    // A finger brings the highlight as it comes down, so the press that began on the plain
    // picture ends on the highlighted one: its release there is the tap.
    subscriptions_.push_back(confirms_[kPropOver]->addTouchListener(
        platform::TouchType::End,
        [this](platform::TouchEvent&) { dispatchEvent(TableScreen::Events::kPropKickConfirmed); }));
}

void FZKickDiaUI::showBtn(int kickFlg) {
    // The confirm pictures share one position, so the old one has to leave before the next is
    // added.
    removeConfirmButtons();
    switch (kickFlg) {
        case 1:
            addChild(confirms_[kOwner]);
            break;
        case 2:
            addChild(confirms_[kProp]);
            break;
        case 3:
            addChild(confirms_[kVote]);
            break;
        default:
            break;
    }
}

void FZKickDiaUI::removeConfirmButtons() {
    for (auto& confirm : confirms_) {
        shell::DialogParts::detach(*confirm);
    }
}

// Swaps the plain and the highlighted prop picture. The swap happens only if the picture to be
// replaced is on the stage: after showBtn has changed the mode, a late Out must not bring the prop
// button back beside another confirm.
void FZKickDiaUI::showPropOver(bool over) {
    const auto& from = confirms_[over ? kProp : kPropOver];
    if (from->parent() != this) {
        return;
    }
    shell::DialogParts::detach(*from);
    addChild(confirms_[over ? kPropOver : kProp]);
}

}  // namespace zado::ui::table
