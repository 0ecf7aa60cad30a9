#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/tablechat/BadgedTabBar.h"

namespace zado::ui::tablechat {

// A row of picture tabs, laid out left to right with a gap. The chosen tab shows its selected
// picture, which takes no taps; the others show their plain picture, whose tap picks that tab.
// Tabs past the count shown stay off the row, so the row can hide the ones at its end.
class PictureTabRow : public platform::Sprite {
public:
    struct Symbols {
        std::string plain;
        std::string selected;
    };
    using OnPick = std::function<void(std::size_t tab)>;

    PictureTabRow(const std::vector<Symbols>& symbols, double gap, OnPick onPick);
    std::string className() const override { return "PictureTabRow"; }

    // Shows the first count tabs, tab chosen among them (or none when it lies beyond them).
    void select(std::size_t tab, std::size_t count);
    void select(std::size_t tab) { select(tab, tabs_.size()); }
    // Takes every tab off.
    void clear() { removeChildren(); }

    std::size_t tabCount() const { return tabs_.size(); }
    const BadgedTabBar::Tab& tab(std::size_t index) const { return tabs_.at(index); }

private:
    std::vector<BadgedTabBar::Tab> tabs_;
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::tablechat
