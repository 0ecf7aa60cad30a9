/*
 * Wraps one text field whose default format is set again ahead of each append or replacement, so
 * new text starts from the same size, colour and leading.
 */
#include "zado/ui/tablechat/PlainChatContentText.h"

namespace zado::ui::tablechat {

PlainChatContentText::PlainChatContentText() : field_(std::make_shared<platform::TextField>()) {
    field_->setName("chatContentText");
    field_->setMultiline(true);
    field_->setWordWrap(true);
    field_->setSelectable(false);
    field_->setWidth(kDefaultWidth);
    field_->setHeight(kDefaultHeight);
    field_->keepAsLog(kMostHiddenLines);
    resetFormat();
    addChild(field_);
}

void PlainChatContentText::setChatText(const platform::ParsedHtml& html) {
    resetFormat();
    field_->appendHtmlText(html);
}

void PlainChatContentText::setTextWidthAndHeight(double width, double height) {
    field_->setWidth(width);
    field_->setHeight(height);
}

void PlainChatContentText::replaceAll(std::string_view html) {
    resetFormat();
    field_->setHtmlText(html);
    // The scroll follows the new text because the furthest position depends on it.
    field_->setScrollV(field_->maxScrollV());
}

void PlainChatContentText::resetFormat() {
    // Starting from the current default keeps the format's other properties as they are.
    platform::TextFormat base = field_->defaultTextFormat();
    base.size = kFontSize;
    base.color = 0xffffff;
    base.leading = kLeading;
    field_->setDefaultTextFormat(base);
}

}  // namespace zado::ui::tablechat
