#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::community {

// A white line of text of a fixed size that takes no taps. The value is shown as plain text:
// names from the service never read as markup.
class FamilyTextValueUI : public platform::Sprite {
public:
    FamilyTextValueUI(double width, double height, platform::TextAlign align);
    std::string className() const override { return "FamilyTextValueUI"; }

    void setValue(std::string_view value);
    std::string getValue() const { return text_->text(); }

private:
    std::shared_ptr<platform::TextField> text_;
};

// An info field of the my-family tab: left aligned.
class FamilyInfoTitleTextValueUI : public FamilyTextValueUI {
public:
    FamilyInfoTitleTextValueUI(double width, double height)
        : FamilyTextValueUI(width, height, platform::TextAlign::Left) {}
    std::string className() const override { return "FamilyInfoTitleTextValueUI"; }
};

// A cell of a member row: centred.
class MyFamilyDetailTextUI : public FamilyTextValueUI {
public:
    MyFamilyDetailTextUI(double width, double height)
        : FamilyTextValueUI(width, height, platform::TextAlign::Center) {}
    std::string className() const override { return "MyFamilyDetailTextUI"; }
};

}  // namespace zado::ui::community
