#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/ScrollBarTool.h"
#include "zado/ui/table/PangGuanTableUI.h"

namespace zado::ui::table {

// A modal list of names in a scroll box of 624 x 600 over its background, with a close button;
// the queue list and the spectator list are built on it.
class NameListDialogUI : public platform::Sprite {
public:
    static constexpr double kScrollWidth = 624;
    static constexpr double kScrollHeight = 600;

    NameListDialogUI(const std::string& backgroundSymbol, double backgroundY,
                     platform::EventLoop& loop);

    const PangGuanTableUI& rows() const { return *table_; }

protected:
    void storeNames(std::string names) { table_->setPangGuanZheList(std::move(names)); }
    // Rows from the stored names, scrolled to the top and measured again by the box.
    void rebuild();
    void close();

private:
    std::shared_ptr<PangGuanTableUI> table_ = std::make_shared<PangGuanTableUI>();
    std::shared_ptr<shell::ScrollBarTool> scroll_;
    platform::Subscription closeTap_;
};

}  // namespace zado::ui::table
