#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::wardrobe {

// How long an owned item is valid, on two lines: "有效期为:" over "永久" for the permanent
// date, else "有效期至:" over the date without its time.
class WuPinQiXianUI : public platform::Sprite {
public:
    static inline const std::string PERMANENT_TITLE = "有效期为:";
    static inline const std::string PERMANENT_TEXT = "永久";
    static inline const std::string UNTIL_TITLE = "有效期至:";
    static constexpr double kLineWidth = 119;
    static constexpr double kLineHeight = 27;

    WuPinQiXianUI();
    std::string className() const override { return "WuPinQiXianUI"; }

    // A date without a blank leaves the second line empty.
    void setUIText(std::string_view itemDate);
    std::string titleText() const { return title_->text(); }
    std::string dateText() const { return date_->text(); }

private:
    std::shared_ptr<platform::TextField> title_;
    std::shared_ptr<platform::TextField> date_;
};

}  // namespace zado::ui::wardrobe
