#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "zado/ui/tablechat/ViewPresentAccepterCellUI.h"

namespace zado::ui::table {

// The rows of a name list: one row per name of the comma-joined text, 100 px apart.
class PangGuanTableUI : public platform::Sprite {
public:
    static constexpr double kRowX = 5;
    static constexpr double kRowPitch = 100;

    std::string className() const override { return "PangGuanTableUI"; }

    // Stores the names; the rows change at the next initSelInfo.
    void setPangGuanZheList(std::string names) { pangGuanZheList_ = std::move(names); }
    void initSelInfo();
    const std::vector<std::shared_ptr<tablechat::ViewPresentAccepterCellUI>>& rows() const {
        return rows_;
    }

private:
    std::optional<std::string> pangGuanZheList_;
    std::vector<std::shared_ptr<tablechat::ViewPresentAccepterCellUI>> rows_;
};

}  // namespace zado::ui::table
