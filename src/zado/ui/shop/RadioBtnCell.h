#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::shop {

// One price option of a shop dialog: the chosen or the not-chosen mark and the option's text
// beside it. It answers taps as a button; its group does the choosing.
class RadioBtnCell : public platform::Sprite {
public:
    static constexpr double kTextGap = 5;
    static constexpr double kTextWidth = 180;
    static constexpr double kTextHeight = 32;

    // index: the row's place in its group; choseIndex: the option number it stands for.
    RadioBtnCell(int index, int choseIndex);
    std::string className() const override { return "RadioBtnCell"; }

    int getChoseIndex() const { return choseIndex_; }
    int getIndex() const { return index_; }
    void setContent(std::string_view text) { text_->setText(text); }
    std::string content() const { return text_->text(); }
    void showChose();
    void showNoChose();
    bool showsChose() const { return chose_->parent() == this; }

private:
    int index_;
    int choseIndex_;
    std::shared_ptr<platform::DisplayObject> chose_;
    std::shared_ptr<platform::DisplayObject> noChose_;
    std::shared_ptr<platform::TextField> text_;
};

}  // namespace zado::ui::shop
