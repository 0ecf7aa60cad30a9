#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"

namespace zado::ui::tablechat {

// The quick-phrase picker: 20 phrases, 8 a page in two columns, with page buttons. A tap on a
// phrase raises "ClickQuickChatCellEvent", after which getSendText gives it.
class QuickChatUI : public platform::Sprite {
public:
    static constexpr const char* kClickCellEvent = "ClickQuickChatCellEvent";
    static constexpr std::size_t kPerPage = 8;

    QuickChatUI();
    std::string className() const override { return "QuickChatUI"; }

    const std::string& getSendText() const { return sendText_; }
    // The last pressed phrase back to its normal look.
    void showNormalBtn();
    int pageIndex() const { return pageIndex_; }
    // The cell views of the page, for taps.
    const std::array<std::shared_ptr<platform::Sprite>, kPerPage>& cells() const { return cells_; }

private:
    struct Cell {
        std::shared_ptr<platform::DisplayObject> normal;
        std::shared_ptr<platform::DisplayObject> pressed;
        std::shared_ptr<platform::TextField> text;
    };

    void showQuickChatCell();
    void press(std::size_t index);
    void turnPage(int step);

    int pageIndex_ = 1;
    int totalPage_ = 1;
    std::string sendText_;
    std::size_t downIndex_ = 0;
    std::array<std::shared_ptr<platform::Sprite>, kPerPage> cells_;
    std::array<Cell, kPerPage> looks_;
    std::shared_ptr<platform::TextField> counter_;
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> previous_;
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> next_;
    std::vector<platform::Subscription> subscriptions_;
};

}  // namespace zado::ui::tablechat
