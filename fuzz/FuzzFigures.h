#pragma once

// Figures planned on a catalogue that came from outside: the parts come from the input's first
// bytes, and a plan never asks for more loads than a figure has part holders.
#include <memory>
#include <string_view>

#include "FuzzSupport.h"
#include "killrw/RenWuCatalogue.h"
#include "killrw/RenWuPlan.h"
#include "killrw/RenWuUtil.h"

namespace zado::fuzz {

inline void planFigures(killrw::RenWuCatalogue::Lists catalogue, std::string_view input) {
    killrw::RenWuUtil util;
    util.setRenWuLocalArr(
        std::make_shared<const killrw::RenWuCatalogue::Lists>(std::move(catalogue)));
    const killrw::RenWuPlanner planner(util);
    // Ids from -2 to 13, the body model 0 or 1.
    entity::FigureParts parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto byte = i < input.size() ? static_cast<unsigned char>(input[i]) : 0u;
        parts[i] =
            i == entity::kYuanXing ? static_cast<int>(byte % 2) : static_cast<int>(byte % 16) - 2;
    }
    for (const auto& figure : {parts, entity::FigureParts{}}) {
        const auto plan = planner.plan("http://cdn", figure);
        require(plan.loads.size() <= killrw::kPartHolderCount);
    }
}

}  // namespace zado::fuzz
