/*
 * Shows a fixed list of phrases a page at a time in eight cells that are built once and reused.
 * The constructor lays out the background, cells, counter and page buttons, then fills page one.
 * Turning a page changes pageIndex_, clears the pressed look and writes new phrases into the same
 * cells. Touching a cell swaps its picture, and a tap stores the phrase it shows at that moment
 * before raising the event.
 */
#include "zado/ui/tablechat/QuickChatUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/NamedSymbol.h"

namespace zado::ui::tablechat {
namespace {

// The order here decides where a phrase appears: index 9 is the second cell of page two. The
// declared size must match the number of strings, since a spare entry would be a null pointer that
// showQuickChatCell passes to setText.
constexpr std::array<const char*, 20> kPhrases = {"我是民,可以排水",
                                                  "有查验走查验",
                                                  "没查验侦探给辩论",
                                                  "不特的话可排水",
                                                  "医生扎我",
                                                  "侦探出局,准备留言",
                                                  "我是侦探,准备给查验",
                                                  "我是侦探,准备给辩论",
                                                  "给2个辩论,有特说",
                                                  "我才是侦探,没查验",
                                                  "我才是侦探,今天出他",
                                                  "我是卧底,准备攻击信息",
                                                  "我是特,不能排水",
                                                  "查验我的都不是好人",
                                                  "我立特,不辩论",
                                                  "有认民,就先排水",
                                                  "我是狙击,昨晚有狙人",
                                                  "我是医生,昨晚清针",
                                                  "我是医生,昨晚扎倒人",
                                                  "狙击手攻击谁了？"};

constexpr double kCellLeft = 64;
constexpr double kCellTop = 30;
constexpr double kCellPitchY = 70;
constexpr double kColumnPitch = 242;

// Art names are put together from side and state, as in "QuickChatLeftNormalBtnPic". The normal
// art is created twice, so the first two arguments are separate objects.
std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> pageButton(const std::string& side) {
    auto art = [&](const char* state) {
        return platform::ArtLibrary::create("QuickChat" + side + state + "BtnPic");
    };
    auto button = std::make_shared<shell::ThreeStatusWithNoteCommonBtnUI>(
        art("Normal"), art("Normal"), art("Pressed"), nullptr, art("Disable"));
    button->setName("QuickChat" + side + "Btn");
    return button;
}

}  // namespace

QuickChatUI::QuickChatUI() {
    setName("QuickChatUI");
    // Rounds up so that a part-filled last page counts: (20 + 8 - 1) / 8 = 3.
    totalPage_ = static_cast<int>((kPhrases.size() + kPerPage - 1) / kPerPage);
    shell::NamedSymbol::place(*this, "QuickChatBGPic")->setMouseEnabled(false);
    for (std::size_t i = 0; i < kPerPage; ++i) {
        auto cell = std::make_shared<platform::Sprite>();
        cell->setName("quickChatCell" + std::to_string(i));
        // Cells fill the left column first, four to a column. The integer division must come
        // before the cast: cell 5 gives column 1, row 1, so x = 64 + 242 = 306 and y = 30 + 70 =
        // 100.
        cell->setPosition(kCellLeft + kColumnPitch * static_cast<double>(i / 4),
                          kCellTop + kCellPitchY * static_cast<double>(i % 4));
        Cell& look = looks_[i];
        look.normal = platform::ArtLibrary::create("QuickChatCellBtnNormalPic");
        look.pressed = platform::ArtLibrary::create("QuickChatCellBtnPressedPic");
        look.text = shell::DialogParts::lineText(0x61C5F9, 26, platform::TextAlign::Center,
                                                 look.normal->width(), look.normal->height());
        look.text->setMaxChars(13);
        look.text->setMouseEnabled(false);
        cell->addChild(look.normal);
        cell->addChild(look.text);
        cell->setMouseChildren(false);
        subscriptions_.push_back(cell->addTouchListener(
            platform::TouchType::Begin, [this, i](platform::TouchEvent&) { press(i); }));
        subscriptions_.push_back(cell->onTap([this, i] {
            // Stored before the event goes out, so a listener can read it through getSendText. The
            // text is read at tap time because the cell's phrase changes with the page.
            sendText_ = looks_[i].text->text();
            dispatchEvent(kClickCellEvent);
        }));
        cells_[i] = cell;
    }
    // The counter and page buttons are placed from the panel's own size, so the background has to
    // be in place before this.
    counter_ = shell::DialogParts::lineText(0xFFFFFF, 30, platform::TextAlign::Center, 200, 40);
    counter_->setPosition((width() - 200) / 2, height() - 45);
    addChild(counter_);
    previous_ = addChild(pageButton("Left"));
    next_ = addChild(pageButton("Right"));
    previous_->setPosition(0, (height() - previous_->height()) / 2);
    next_->setPosition(width() - next_->width(), previous_->y());
    next_->showNomalBtn();
    subscriptions_.push_back(
        previous_->addEventListener("CommonBtnClickEvent", [this] { turnPage(-1); }));
    subscriptions_.push_back(
        next_->addEventListener("CommonBtnClickEvent", [this] { turnPage(1); }));
    showQuickChatCell();
}

// Takes off all eight cells, then puts back only those that have a phrase. Page 3 starts at (3 -
// 1) * 8 = 16, so cells 0 to 3 show phrases 16 to 19 and cells 4 to 7 stay off.
void QuickChatUI::showQuickChatCell() {
    const std::size_t start = static_cast<std::size_t>(pageIndex_ - 1) * kPerPage;
    for (std::size_t k = 0; k < kPerPage; ++k) {
        shell::DialogParts::detach(*cells_[k]);
        if (start + k < kPhrases.size()) {
            looks_[k].text->setText(kPhrases[start + k]);
            addChild(cells_[k]);
        }
    }
    counter_->setText(std::to_string(pageIndex_) + "/" + std::to_string(totalPage_));
}

// Goes over all the cells, so a cell pressed earlier returns to normal and only one looks pressed.
// Index 0 keeps the picture beneath the phrase.
void QuickChatUI::press(std::size_t index) {
    downIndex_ = index;
    for (std::size_t k = 0; k < kPerPage; ++k) {
        const bool pressed = k == index;
        shell::DialogParts::detach(pressed ? *looks_[k].normal : *looks_[k].pressed);
        cells_[k]->addChildAt(pressed ? looks_[k].pressed : looks_[k].normal, 0);
    }
}

void QuickChatUI::showNormalBtn() {
    Cell& look = looks_[downIndex_];
    shell::DialogParts::detach(*look.pressed);
    cells_[downIndex_]->addChildAt(look.normal, 0);
}

// A step past either end changes nothing. The pressed look is cleared on a turn because the cells
// are reused, and it would otherwise stay on a different phrase.
void QuickChatUI::turnPage(int step) {
    const int page = pageIndex_ + step;
    if (page < 1 || page > totalPage_) {
        return;
    }
    pageIndex_ = page;
    showNormalBtn();
    showQuickChatCell();
    if (pageIndex_ == 1) {
        previous_->showDisBtn();
    } else {
        previous_->showNomalBtn();
    }
    if (pageIndex_ == totalPage_) {
        next_->showDisBtn();
    } else {
        next_->showNomalBtn();
    }
}

}  // namespace zado::ui::tablechat
