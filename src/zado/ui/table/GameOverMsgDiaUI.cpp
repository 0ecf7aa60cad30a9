/*
 * Builds the modal result box, whose text field sits inside a scroll box between the background
 * and the buttons. The constructor fixes the layout once; setUIText can then be called for each
 * new result. Both buttons only take the dialog off its parent, so the text stays until it is set
 * again.
 */
#include "zado/ui/table/GameOverMsgDiaUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/NamedSymbol.h"
#include "zado/ui/shell/TransparentShelterUI.h"

namespace zado::ui::table {
namespace {

constexpr double kTextLeft = 58;
constexpr double kTextTop = 122;
constexpr double kOkFromBottom = 45;
constexpr double kCloseInset = 20;

}  // namespace

GameOverMsgDiaUI::GameOverMsgDiaUI(platform::EventLoop& loop)
    : scroll_(std::make_shared<shell::ScrollBarTool>(nullptr, nullptr, nullptr, nullptr, kTextWidth,
                                                     kTextHeight, loop)) {
    setName("GameOverMsgDiaUI");
    auto background = platform::ArtLibrary::create("GameOverDiaBGPic");
    background->setName("GameOverDiaBGPic");
    background->setMouseEnabled(false);
    shell::DialogParts::addOnBackdrop(*this, std::make_shared<shell::TransparentShelterUI>(),
                                      background);

    text_->setName("gameOverText");
    text_->setDefaultTextFormat(
        shell::DialogParts::format(0xFFFFFF, 24, platform::TextAlign::Left));
    text_->setMultiline(true);
    text_->setWordWrap(true);
    text_->setSelectable(false);
    // The fixed width with word wrap breaks the lines, while auto-size lets the height follow the
    // text. That height is what the box has to scroll.
    text_->setWidth(kTextWidth);
    text_->setAutoSize(platform::TextField::AutoSize::Left);
    text_->setMouseEnabled(false);
    scroll_->setCartBody(text_);
    scroll_->setPosition(background->x() + kTextLeft, background->y() + kTextTop);
    addChild(scroll_);

    auto ok = shell::NamedSymbol::place(*this, "ConfirmFormQDBtnPic");
    // Centred, with its lower edge 45 above the background's: for a background 700 high and a
    // button 60 high, its top is 700 - 45 - 60 = 595 below the background's top.
    ok->setPosition(background->x() + (background->width() - ok->width()) / 2,
                    background->y() + background->height() - kOkFromBottom - ok->height());
    auto closeBtn = shell::NamedSymbol::place(*this, "MsgConfirmCloseBtnPic");
    closeBtn->setPosition(background->x() + background->width() - kCloseInset - closeBtn->width(),
                          background->y() + kCloseInset);
    taps_.push_back(ok->onTap([this] { close(); }));
    taps_.push_back(closeBtn->onTap([this] { close(); }));
}

void GameOverMsgDiaUI::setUIText(const std::string& html) {
    text_->setText("");
    text_->setHtmlText(html);
    // The one-argument call moves the scroll position to the top, unlike the x and y call in the
    // constructor, which places the box. The text is then handed over again because its height may
    // have changed.
    scroll_->setPosition(0.0);
    scroll_->setCartBody(text_);
}

void GameOverMsgDiaUI::close() {
    shell::DialogParts::detach(*this);
}

}  // namespace zado::ui::table
