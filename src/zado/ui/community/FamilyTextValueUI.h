#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "zado/ui/community/FamilyArt.h"

namespace zado::ui::community {

// A white line of text of a fixed size that takes no taps. The value is shown as plain text:
// names from the service never read as markup.
class FamilyTextValueUI : public platform::Sprite {
public:
    FamilyTextValueUI(double width, double height, platform::TextAlign align,
                      double size = FamilyArt::kTextSize, bool bold = false);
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

// A text of the review window: size 14, centred unless told otherwise.
class FamilyVerifyApplyTextUI : public FamilyTextValueUI {
public:
    static constexpr double kSize = 14;
    FamilyVerifyApplyTextUI(double width, double height,
                            platform::TextAlign align = platform::TextAlign::Center)
        : FamilyTextValueUI(width, height, align, kSize) {}
    std::string className() const override { return "FamilyVerifyApplyTextUI"; }
};

// The review window's page text: bold, centred, 75 x 20, "1/1" at first; takes no taps.
class ApplyPageCountTextUI : public FamilyTextValueUI {
public:
    ApplyPageCountTextUI()
        : FamilyTextValueUI(75, 20, platform::TextAlign::Center, FamilyVerifyApplyTextUI::kSize,
                            true) {
        setValue("1/1");
    }
    std::string className() const override { return "ApplyPageCountTextUI"; }
};

}  // namespace zado::ui::community
