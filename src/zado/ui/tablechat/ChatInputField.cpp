/*
 * Lays a dim placeholder over a text field and adds or removes it as the field's text and focus
 * change. Typing and focus reach refreshPlaceholder() through events, while setInputChatText()
 * calls it directly.
 */
#include "zado/ui/tablechat/ChatInputField.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::tablechat {

ChatInputField::ChatInputField(double width, double height, bool editable) {
    for (const auto& text : {field_, placeholder_}) {
        text->setDefaultTextFormat(
            shell::DialogParts::format(0xFFFFFF, 26, platform::TextAlign::Left));
        text->setWidth(width);
        text->setHeight(height);
        text->setSelectable(false);
    }
    field_->setName("inputChat");
    placeholder_->setName("placeholder");
    placeholder_->setText(kPlaceholder);
    placeholder_->setAlpha(0.6);
    // The placeholder lies over the field, so without this it could catch the tap meant to give
    // the field the keyboard.
    placeholder_->setMouseEnabled(false);
    if (editable) {
        field_->setType(platform::TextField::Type::Input);
        field_->setMaxChars(kMaxChars);
    } else {
        field_->setMouseEnabled(false);
    }
    addChild(field_);
    changed_ = field_->addEventListener(platform::TextField::kChangeEvent,
                                        [this] { refreshPlaceholder(); });
    focusIn_ = field_->addEventListener(platform::TextField::kFocusInEvent,
                                        [this] { refreshPlaceholder(); });
    focusOut_ = field_->addEventListener(platform::TextField::kFocusOutEvent,
                                         [this] { refreshPlaceholder(); });
    refreshPlaceholder();
}

void ChatInputField::setInputChatText(std::string_view text) {
    field_->setText(text);
    // Called here so that the placeholder does not depend on setText() raising a change event.
    refreshPlaceholder();
}

void ChatInputField::refreshPlaceholder() {
    // Both conditions are needed: focusing an empty field hides the hint before the first
    // character, and leaving the field empty brings it back.
    if (field_->length() == 0 && !field_->hasFocus()) {
        addChild(placeholder_);
    } else {
        removeChild(placeholder_.get());
    }
}

}  // namespace zado::ui::tablechat
