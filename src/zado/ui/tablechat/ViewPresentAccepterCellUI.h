#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "zado/ui/tablechat/LineTextUI.h"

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
    void showViewAccepterCellOverPic();
    void initSelInfo();
    const std::string& getSelName() const { return selName_; }
    const std::string& getSelNumber() const { return selNumber_; }
    std::string text() const { return text_->text(); }

private:
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<ViewPresentAccepterTextUI> text_ =
        std::make_shared<ViewPresentAccepterTextUI>();
    std::string selNumber_;
    std::string selName_;
};

}  // namespace zado::ui::tablechat
