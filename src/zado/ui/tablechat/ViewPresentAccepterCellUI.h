#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::tablechat {

// A list row of one name over the row background, optionally after its seat number.
class ViewPresentAccepterCellUI : public platform::Sprite {
public:
    ViewPresentAccepterCellUI();
    std::string className() const override { return "ViewPresentAccepterCellUI"; }

    // An empty number shows the name alone; a seat index n shows n + 1 in parentheses, with a
    // leading zero below 10, before it. The name is masked and shown as plain text.
    void setPlayerNumberAndName(const std::string& number, const std::string& name);
    void showViewAccepterCellBGPic();
    const std::string& number() const { return number_; }
    const std::string& name() const { return name_; }
    std::string text() const { return field_->text(); }

private:
    std::string number_;
    std::string name_;
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<platform::TextField> field_;
};

}  // namespace zado::ui::tablechat
