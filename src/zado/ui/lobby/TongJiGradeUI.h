#pragma once

#include <memory>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "zado/ui/shell/GradeIconUI.h"

namespace zado::ui::lobby {

// The personal record's grade block: the grade badge at twice its size above the grade title,
// both centred on the block's width.
class TongJiGradeUI : public platform::Sprite {
public:
    static constexpr double kWidth = 720;

    TongJiGradeUI();
    std::string className() const override { return "TongJiGradeUI"; }

    void setGrade(int grade, std::string_view gradeName);
    std::string gradeName() const { return title_->text(); }

private:
    std::shared_ptr<shell::GradeIconUI> badge_ = std::make_shared<shell::GradeIconUI>();
    std::shared_ptr<platform::TextField> title_;
};

}  // namespace zado::ui::lobby
