/*
 * Lays out a modal list: shelter, background, scroll box and close button, added in that order so
 * that later ones lie above. Names are stored first and become rows only in rebuild, which the
 * derived dialogs call.
 */
#include "zado/ui/table/NameListDialogUI.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/NamedSymbol.h"
#include "zado/ui/shell/TransparentShelterUI.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::table {
namespace {

constexpr double kListTop = 100;

}  // namespace

NameListDialogUI::NameListDialogUI(const std::string& backgroundSymbol, double backgroundY,
                                   platform::EventLoop& loop)
    : scroll_(std::make_shared<shell::ScrollBarTool>(nullptr, nullptr, nullptr, nullptr,
                                                     kScrollWidth, kScrollHeight, loop)) {
    addChild(std::make_shared<shell::TransparentShelterUI>());
    auto background = shell::NamedSymbol::place(*this, backgroundSymbol);
    background->setMouseEnabled(false);
    background->setPosition((util::ZadoGameConst::SCREEN_USE_WIDTH - background->width()) / 2,
                            backgroundY);
    table_->setName("nameRows");
    scroll_->setCartBody(table_);
    // Centres the box on the background: one 700 wide puts the box 38 px in from its left edge.
    scroll_->setPosition(background->x() + (background->width() - kScrollWidth) / 2,
                         backgroundY + kListTop);
    addChild(scroll_);
    auto closeBtn = shell::NamedSymbol::place(*this, "MsgConfirmCloseBtnPic");
    closeBtn->setPosition(background->x() + background->width() - closeBtn->width(), backgroundY);
    closeTap_ = closeBtn->onTap([this] { close(); });
}

void NameListDialogUI::rebuild() {
    table_->initSelInfo();
    // With one argument this sets the scroll offset; the two-argument call in the constructor
    // places the box itself.
    scroll_->setPosition(0.0);
    // Handed over again after the rows have changed, so that the box measures their new height.
    scroll_->setCartBody(table_);
}

void NameListDialogUI::close() {
    shell::DialogParts::detach(*this);
}

}  // namespace zado::ui::table
