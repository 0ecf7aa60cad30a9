#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::table {

// A passive view of one plain text field that can be neither selected nor edited; the status
// texts of the table screen differ only in their field's look.
class StatusTextUI : public platform::Sprite {
public:
    StatusTextUI(const platform::TextFormat& format, double width, double height);

    void setUIText(std::string_view text) { field_->setText(text); }
    std::string text() const { return field_->text(); }
    platform::TextField& field() { return *field_; }
    const platform::TextField& field() const { return *field_; }

private:
    std::shared_ptr<platform::TextField> field_;
};

}  // namespace zado::ui::table
