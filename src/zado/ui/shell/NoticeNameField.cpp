#include "zado/ui/shell/NoticeNameField.h"

#include <algorithm>
#include <utility>

namespace zado::ui::shell {

NoticeNameField::NoticeNameField(std::shared_ptr<platform::TextField> field,
                                 EmptyOnFocus emptyOnFocus, std::vector<std::string> notices)
    : field_(std::move(field)), emptyOnFocus_(emptyOnFocus), notices_(std::move(notices)) {
    focusIn_ = field_->addEventListener(platform::TextField::kFocusInEvent, [this] { focusIn(); });
    change_ = field_->addEventListener(platform::TextField::kChangeEvent,
                                       [this] { noticeShown_ = false; });
}

std::string NoticeNameField::typedText() const {
    return noticeShown_ ? "" : field_->text();
}

void NoticeNameField::showNotice(const std::string& notice) {
    field_->setText(notice);
    noticeShown_ = true;
}

void NoticeNameField::setText(const std::string& text) {
    field_->setText(text);
    noticeShown_ = false;
}

bool NoticeNameField::holdsNotice() const {
    return noticeShown_ || std::ranges::find(notices_, field_->text()) != notices_.end();
}

void NoticeNameField::focusIn() {
    if (emptyOnFocus_ == EmptyOnFocus::Always || holdsNotice()) {
        setText("");
    }
}

}  // namespace zado::ui::shell
