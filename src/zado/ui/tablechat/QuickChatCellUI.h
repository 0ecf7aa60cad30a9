#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::tablechat {

// One phrase cell of the quick-phrase picker: its normal or pressed picture and its phrase.
class QuickChatCellUI : public platform::Sprite {
public:
    static constexpr std::size_t kMaxChars = 13;

    explicit QuickChatCellUI(int index);
    std::string className() const override { return "QuickChatCellUI"; }

    void setQuickChatText(std::string_view info);
    std::string getChatText() const { return text_->text(); }
    // 0 shows the normal picture, anything else the pressed one.
    void showBtn(int status);
    bool showsPressed() const { return pressed_->visible(); }
    int getIndex() const { return index_; }

private:
    int index_;
    std::shared_ptr<platform::DisplayObject> normal_;
    std::shared_ptr<platform::DisplayObject> pressed_;
    std::shared_ptr<platform::TextField> text_;
};

}  // namespace zado::ui::tablechat
