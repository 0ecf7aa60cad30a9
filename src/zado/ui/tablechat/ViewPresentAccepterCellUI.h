#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::tablechat {

// One row of a list of players: its background and one centred line, the seat (from 1, in
// parentheses) before the name, or the name alone for a row without a seat. The row keeps
// the seat and the name as handed in; it shows the name masked, as plain text.
class ViewPresentAccepterCellUI : public platform::Sprite {
public:
    ViewPresentAccepterCellUI();
    std::string className() const override { return "ViewPresentAccepterCellUI"; }

    // number: a 0-based seat index as decimal text, or "" for a row without a seat.
    void setPlayerNumberAndName(const std::string& number, const std::string& name);
    void showViewAccepterCellBGPic();
    void initSelInfo();
    const std::string& getSelName() const { return selName_; }
    const std::string& getSelNumber() const { return selNumber_; }
    std::string text() const { return text_->text(); }

    // The line a row shows: "(01)Ann" for seat 0, "(10)Ann" for seat 9, "Ann" without a seat.
    static std::string rowText(std::string_view number, std::string_view name);

private:
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<platform::TextField> text_;
    std::string selNumber_;
    std::string selName_;
};

}  // namespace zado::ui::tablechat
