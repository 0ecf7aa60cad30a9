#pragma once

#include <string>
#include <string_view>

#include "platform/display/TextField.h"

namespace loader::ui {

// A one-line centred text of the progress screen in "宋体" at size 24, empty at start: the
// message line (LoaderMessageTextUI) and the bar's text (LoaderProgressTextUI).
class LoaderTextField : public platform::TextField {
public:
    static constexpr const char* kFont = "宋体";
    static constexpr double kFontSize = 24;

    LoaderTextField(std::string className, double width, double height);
    std::string className() const override { return className_; }

    void setValue(std::string_view text) { setText(text); }

private:
    std::string className_;
};

}  // namespace loader::ui
