/*
 * Declares a text field of fixed size for a page count; setValue shows its string unchanged, so
 * the caller must pass the finished text.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/display/TextField.h"

namespace zado::ui::tablechat {

// The quick-phrase picker's page counter.
class QuickChatPageConutTextUI : public platform::TextField {
public:
    static constexpr double kWidth = 120;
    static constexpr double kHeight = 40;

    QuickChatPageConutTextUI();
    std::string className() const override { return "QuickChatPageConutTextUI"; }

    void setValue(std::string_view value) { setText(value); }
};

}  // namespace zado::ui::tablechat
