#pragma once

#include <memory>
#include <string>

#include "zado/ui/shell/TransparentShelterUI.h"

namespace zado::ui::table {

// The invisible hit area over a seat's name: taps on it ask for that seat's profile.
class RenWuNameBtnUI : public shell::TransparentShelterUI {
public:
    static constexpr double kWidth = 130;
    static constexpr double kHeight = 30;

    explicit RenWuNameBtnUI(int index);
    std::string className() const override { return "RenWuNameBtnUI"; }

    int getIndex() const { return index_; }

private:
    int index_;
};

}  // namespace zado::ui::table
