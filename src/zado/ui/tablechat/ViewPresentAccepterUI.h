#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/ScrollBarTool.h"
#include "zado/ui/tablechat/ViewPresentAccepterCellUI.h"

namespace zado::ui::tablechat {

// The gift's recipient list over a backdrop: one row per seated player in a drag-scrolled box.
// A tap on a row with a seat and a name makes them the choice and raises
// "clickViewPresentAccepterCellUI"; its close button takes the list off and keeps the choice.
class ViewPresentAccepterUI : public platform::Sprite {
public:
    static constexpr std::string_view kClickViewPresentAccepterCellUI =
        "clickViewPresentAccepterCellUI";
    static constexpr std::size_t kRows = 16;

    ViewPresentAccepterUI();
    std::string className() const override { return "ViewPresentAccepterUI"; }

    // Each entry a seat index, "," and a name; at most kRows of them are shown. The choice
    // is kept.
    void showPlayerInfoList(const std::vector<std::string>& list);
    void initSelInfo();
    void setSelName(std::string name) { selName_ = std::move(name); }
    void setSelNumber(std::string number) { selNumber_ = std::move(number); }
    const std::string& getSelName() const { return selName_; }
    const std::string& getSelNumber() const { return selNumber_; }

    const ViewPresentAccepterCellUI& row(std::size_t index) const { return *rows_.at(index); }
    const platform::Sprite& rowList() const { return *list_; }

private:
    void pick(std::size_t index);

    std::shared_ptr<platform::DisplayObject> closeButton_;
    std::shared_ptr<shell::ScrollBarTool> scrollBox_;
    std::shared_ptr<platform::Sprite> list_ = std::make_shared<platform::Sprite>();
    std::array<std::shared_ptr<ViewPresentAccepterCellUI>, kRows> rows_;
    std::array<platform::Subscription, kRows> rowTaps_;
    platform::Subscription closeTap_;
    std::string selName_;
    std::string selNumber_;
};

}  // namespace zado::ui::tablechat
