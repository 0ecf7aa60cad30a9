#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/ScrollBarTool.h"
#include "zado/ui/tablechat/ViewPresentAccepterListUI.h"

namespace zado::ui::tablechat {

// The gift's recipient list over a backdrop: the rows in a drag-scrolled box and the choice.
// A usable row's tap makes its seat and name the choice and raises
// "clickViewPresentAccepterCellUI"; the close button takes the list off and keeps the choice.
class ViewPresentAccepterUI : public platform::Sprite {
public:
    static constexpr std::string_view kClickViewPresentAccepterCellUI =
        ViewPresentAccepterListUI::kClickViewPresentAccepterCellUI;

    explicit ViewPresentAccepterUI(platform::EventLoop& loop);
    std::string className() const override { return "ViewPresentAccepterUI"; }

    // Each entry a seat index, "," and a name. The list's own choice is cleared, the picker's
    // is kept: the gift's default recipient stays one until a row is picked.
    void showPlayerInfoList(const std::vector<std::string>& list);
    void initSelInfo();
    void setSelName(std::string name) { selName_ = std::move(name); }
    void setSelNumber(std::string number) { selNumber_ = std::move(number); }
    const std::string& getSelName() const { return selName_; }
    const std::string& getSelNumber() const { return selNumber_; }

    const ViewPresentAccepterListUI& rowList() const { return *list_; }
    const ViewPresentAccepterCellUI& row(std::size_t index) const { return list_->row(index); }
    const shell::ScrollBarTool& scrollBox() const { return *scrollBox_; }

private:
    std::shared_ptr<platform::DisplayObject> closeButton_;
    std::shared_ptr<shell::ScrollBarTool> scrollBox_;
    std::shared_ptr<ViewPresentAccepterListUI> list_ =
        std::make_shared<ViewPresentAccepterListUI>();
    platform::Subscription closeTap_;
    platform::Subscription rowChosen_;
    std::string selName_;
    std::string selNumber_;
};

}  // namespace zado::ui::tablechat
