#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/tablechat/ViewPresentAccepterCellUI.h"

namespace zado::ui::tablechat {

// The sixteen rows of the gift's recipient list, made once and refilled at each showing.
// An entry is a seat index, "," and a name; it is split at its first "," only, so a name that
// holds "," stays whole. A tap on a row with a seat and a name makes them the choice and raises
// "clickViewPresentAccepterCellUI".
class ViewPresentAccepterListUI : public platform::Sprite {
public:
    static constexpr std::string_view kClickViewPresentAccepterCellUI =
        "clickViewPresentAccepterCellUI";
    static constexpr std::size_t kRows = 16;

    ViewPresentAccepterListUI();
    std::string className() const override { return "ViewPresentAccepterListUI"; }

    // Entries beyond the sixteenth are not shown.
    void showPlayerInfoList(const std::vector<std::string>& list);
    void initSelInfo();
    const std::string& getSelName() const { return selName_; }
    const std::string& getSelNumber() const { return selNumber_; }
    const ViewPresentAccepterCellUI& row(std::size_t index) const { return *rows_.at(index); }

private:
    void pick(std::size_t index);

    std::array<std::shared_ptr<ViewPresentAccepterCellUI>, kRows> rows_;
    std::array<platform::Subscription, kRows> rowTaps_;
    std::string selName_;
    std::string selNumber_;
};

}  // namespace zado::ui::tablechat
