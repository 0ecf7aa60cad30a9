/*
 * Puts the recipient list in a scroll box with a close button and passes its choice outward. The
 * choice exists twice: the list's copy is cleared at each showing, while the picker's stays until
 * a tap, a setter or initSelInfo changes it. A tap travels from row to list to picker, which
 * raises the event again under the same name.
 */
#include "zado/ui/tablechat/ViewPresentAccepterUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/TransparentShelterUI.h"

namespace zado::ui::tablechat {
namespace {

constexpr double kBoxWidth = 624;
// With rows 90 apart, the eighth starts at 630, below the box, and is reached by scrolling.
constexpr double kBoxHeight = 600;
constexpr double kBoxLeft = 43;
constexpr double kBoxTop = 122;
constexpr double kCloseRightInset = 20;
constexpr double kCloseTop = 28;

}  // namespace

ViewPresentAccepterUI::ViewPresentAccepterUI(platform::EventLoop& loop)
    : closeButton_(platform::ArtLibrary::create("MsgConfirmCloseBtnPic")),
      scrollBox_(std::make_shared<shell::ScrollBarTool>(nullptr, nullptr, nullptr, nullptr,
                                                        kBoxWidth, kBoxHeight, loop)) {
    setName("viewPresentAccepterUI");
    auto background = platform::ArtLibrary::create("ViewAccepterBGPic");
    background->setName("ViewAccepterBGPic");
    background->setMouseEnabled(false);
    shell::DialogParts::addOnBackdrop(*this, std::make_shared<shell::TransparentShelterUI>(),
                                      background);
    closeButton_->setName("MsgConfirmCloseBtnPic");
    // The button and the box are offset from the background's own x and y, so its place must be
    // settled by now.
    closeButton_->setPosition(
        background->x() + background->width() - kCloseRightInset - closeButton_->width(),
        background->y() + kCloseTop);
    scrollBox_->setPosition(background->x() + kBoxLeft, background->y() + kBoxTop);
    scrollBox_->setCartBody(list_);
    addChild(scrollBox_);
    addChild(closeButton_);
    closeTap_ = closeButton_->onTap([this] { shell::DialogParts::detach(*this); });
    rowChosen_ = list_->addEventListener(kClickViewPresentAccepterCellUI, [this] {
        // Copied before the event, so a listener that asks the picker gets the row just tapped.
        selName_ = list_->getSelName();
        selNumber_ = list_->getSelNumber();
        dispatchEvent(kClickViewPresentAccepterCellUI);
    });
}

void ViewPresentAccepterUI::showPlayerInfoList(const std::vector<std::string>& list) {
    list_->initSelInfo();
    list_->showPlayerInfoList(list);
    scrollBox_->setPosition(0.0);
    scrollBox_->setCartBody(list_);
}

// Leaves the list's own copy alone; showPlayerInfoList clears that one.
void ViewPresentAccepterUI::initSelInfo() {
    selName_.clear();
    selNumber_.clear();
}

}  // namespace zado::ui::tablechat
