/*
 * Joins the candidate list to its scroll box; show must rebuild the rows before the box is given
 * the list again, or it would measure the old height.
 */
#include "zado/ui/table/FZKickForm.h"

namespace zado::ui::table {

FZKickForm::FZKickForm(platform::EventLoop& loop)
    : scroll_(std::make_shared<shell::ScrollBarTool>(nullptr, nullptr, nullptr, nullptr, kWidth,
                                                     kHeight, loop)) {
    list_->setName("kickList");
    scroll_->setCartBody(list_);
    addChild(scroll_);
}

void FZKickForm::show() {
    list_->show();
    scroll_->setPosition(0.0);
    scroll_->setCartBody(list_);
}

}  // namespace zado::ui::table
