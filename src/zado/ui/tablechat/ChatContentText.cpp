/*
 * Wraps one text field: each change of the text restores the base format, appends or replaces
 * markup and then scrolls to the end. A resize scrolls too, because another box size changes how
 * lines wrap and how far the field can scroll.
 */
#include "zado/ui/tablechat/ChatContentText.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::tablechat {
namespace {

platform::TextFormat baseFormat() {
    platform::TextFormat format =
        shell::DialogParts::format(0xFFFFFF, ChatContentText::kBaseSize, platform::TextAlign::Left);
    format.leading = 2;
    return format;
}

}  // namespace

ChatContentText::ChatContentText() {
    field_->setName("chatText");
    field_->setDefaultTextFormat(baseFormat());
    field_->setMultiline(true);
    field_->setWordWrap(true);
    field_->setSelectable(false);
    addChild(field_);
}

void ChatContentText::setChatText(std::string_view html) {
    // Set again for each line, so that new text starts from the base format whatever the field's
    // default has become.
    field_->setDefaultTextFormat(baseFormat());
    field_->appendHtmlText(html);
    scrollToNewest();
}

void ChatContentText::setTextWidthAndHeight(double width, double height) {
    field_->setWidth(width);
    field_->setHeight(height);
    scrollToNewest();
}

void ChatContentText::showBanner(std::string_view html) {
    field_->setDefaultTextFormat(baseFormat());
    field_->setHtmlText(html);
    scrollToNewest();
}

void ChatContentText::scrollToNewest() {
    field_->setScrollV(field_->maxScrollV());
}

}  // namespace zado::ui::tablechat
