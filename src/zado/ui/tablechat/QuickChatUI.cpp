#include "zado/ui/tablechat/QuickChatUI.h"

#include <algorithm>

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/NamedSymbol.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/QuickChatConst.h"

namespace zado::ui::tablechat {

namespace {

constexpr int kPhraseCount = static_cast<int>(util::QuickChatConst::QUICK_CHAT_TEXT.size());
constexpr int kRowsPerColumn = 4;
constexpr double kColumnsX[] = {16, 353};
constexpr double kFirstRowY = 20;
constexpr double kRowStep = 71;
constexpr double kCounterBottomMargin = 4;

std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> pageButton(const std::string& side) {
    const std::string prefix = "QuickChat" + side;
    auto button = std::make_shared<shell::ThreeStatusWithNoteCommonBtnUI>(
        platform::ArtLibrary::create(prefix + "NormalBtnPic"),
        platform::ArtLibrary::create(prefix + "NormalBtnPic"),
        platform::ArtLibrary::create(prefix + "PressedBtnPic"), nullptr,
        platform::ArtLibrary::create(prefix + "DisableBtnPic"));
    button->setName(prefix + "Btn");
    return button;
}

}  // namespace

QuickChatUI::QuickChatUI()
    : totalPage_((kPhraseCount + kCellsPerPage - 1) / kCellsPerPage),
      counter_(std::make_shared<QuickChatPageConutTextUI>()),
      previous_(pageButton("Left")),
      next_(pageButton("Right")) {
    setName("quickChatUI");
    const auto background = shell::NamedSymbol::place(*this, "QuickChatBGPic");
    background->setMouseEnabled(false);
    for (int index = 0; index < kCellsPerPage; ++index) {
        auto& cell = cells_[index];
        cell = std::make_shared<QuickChatCellUI>(index);
        cell->setPosition(kColumnsX[index / kRowsPerColumn],
                          kFirstRowY + kRowStep * (index % kRowsPerColumn));
        presses_[index] = cell->addTouchListener(platform::TouchType::Begin,
                                                 [this, index](auto&) { press(index); });
        taps_[index] = cell->onTap([this, index] { pick(index); });
    }
    const double middle = background->height() / 2;
    previous_->setPosition(0, middle - previous_->height() / 2);
    next_->setPosition(background->width() - next_->width(), middle - next_->height() / 2);
    counter_->setPosition((background->width() - counter_->width()) / 2,
                          background->height() - counter_->height() - kCounterBottomMargin);
    addChild(counter_);
    addChild(previous_);
    addChild(next_);
    next_->showNomalBtn();
    previousClick_ = previous_->addEventListener(util::DefinitionEventName::CommonBtnClickEvent,
                                                 [this] { turnPage(-1); });
    nextClick_ = next_->addEventListener(util::DefinitionEventName::CommonBtnClickEvent,
                                         [this] { turnPage(1); });
    showQuickChatCell();
}

void QuickChatUI::showQuickChatCell() {
    const int start = (pageIndex_ - 1) * kCellsPerPage;
    const int end = std::min(pageIndex_ * kCellsPerPage, kPhraseCount);
    for (const auto& cell : cells_) {
        if (cell->parent() == this) {
            removeChild(cell.get());
        }
    }
    for (int k = 0; start + k < end; ++k) {
        // Below the page buttons, which lie over the cells' outer ends.
        addChildAt(cells_[k], 1 + k);
        cells_[k]->setQuickChatText(util::QuickChatConst::QUICK_CHAT_TEXT[start + k]);
    }
    counter_->setValue(std::to_string(pageIndex_) + "/" + std::to_string(totalPage_));
}

void QuickChatUI::showNormalBtn() {
    cells_[downIndex_]->showBtn(0);
}

void QuickChatUI::press(int index) {
    downIndex_ = index;
    for (const auto& cell : cells_) {
        cell->showBtn(cell->getIndex() == index ? 1 : 0);
    }
}

void QuickChatUI::pick(int index) {
    sendText_ = cells_[index]->getChatText();
    dispatchEvent(kClickQuickChatCellEvent);
}

void QuickChatUI::turnPage(int step) {
    const int target = pageIndex_ + step;
    if (target < 1 || target > totalPage_) {
        return;
    }
    pageIndex_ = target;
    showNormalBtn();
    showQuickChatCell();
    auto& towardsEnd = step > 0 ? next_ : previous_;
    auto& towardsStart = step > 0 ? previous_ : next_;
    if (pageIndex_ == (step > 0 ? totalPage_ : 1)) {
        towardsEnd->showDisBtn();
    }
    towardsStart->showNomalBtn();
}

}  // namespace zado::ui::tablechat
