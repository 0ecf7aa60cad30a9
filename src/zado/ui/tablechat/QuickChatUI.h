#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"
#include "zado/ui/tablechat/QuickChatCellUI.h"
#include "zado/ui/tablechat/QuickChatPageConutTextUI.h"

namespace zado::ui::tablechat {

// The paged picker of the built-in chat phrases: eight cells a page in two columns, built once
// and refilled at each page. A tapped phrase becomes the text to send and raises
// "ClickQuickChatCellEvent".
class QuickChatUI : public platform::Sprite {
public:
    static constexpr std::string_view kClickQuickChatCellEvent = "ClickQuickChatCellEvent";
    static constexpr int kCellsPerPage = 8;

    QuickChatUI();
    std::string className() const override { return "QuickChatUI"; }

    void showQuickChatCell();
    // The last pressed cell shows its normal picture again.
    void showNormalBtn();
    const std::string& getSendText() const { return sendText_; }

    int pageIndex() const { return pageIndex_; }
    int totalPage() const { return totalPage_; }
    const QuickChatCellUI& cell(int index) const { return *cells_.at(index); }
    const QuickChatPageConutTextUI& pageCounter() const { return *counter_; }
    const shell::ThreeStatusWithNoteCommonBtnUI& previousButton() const { return *previous_; }
    const shell::ThreeStatusWithNoteCommonBtnUI& nextButton() const { return *next_; }

private:
    void press(int index);
    void pick(int index);
    void turnPage(int step);

    int pageIndex_ = 1;
    int totalPage_;
    std::string sendText_;
    int downIndex_ = 0;
    std::array<std::shared_ptr<QuickChatCellUI>, kCellsPerPage> cells_;
    std::shared_ptr<QuickChatPageConutTextUI> counter_;
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> previous_;
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> next_;
    std::array<platform::Subscription, kCellsPerPage> presses_;
    std::array<platform::Subscription, kCellsPerPage> taps_;
    platform::Subscription previousClick_;
    platform::Subscription nextClick_;
};

}  // namespace zado::ui::tablechat
