#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "zado/ui/lobby/PaimingListTextUI.h"

namespace zado::ui::lobby {

// One leaderboard row: rank, user name, score, wins and losses side by side. The first three
// places of the list show a medal in place of the rank and a colour of their own; the
// highlight lies over the texts while the row is the one tapped last.
class PaimingListCellUI : public platform::Sprite {
public:
    enum Column { kMingci, kYonghuming, kJifen, kDefen, kShifen, kColumnCount };
    static constexpr std::array<double, kColumnCount> kColumnWidths{98, 167, 129, 127, 127};
    static constexpr int kMedalCount = 3;
    static constexpr std::array<uint32_t, kMedalCount> kMedalColors{0xFF0000, 0xFF9500, 0xFFF600};
    static constexpr uint32_t kPlainColor = 0xFFFFFF;

    PaimingListCellUI();
    std::string className() const override { return "PaimingListCellUI"; }

    // Fills the row for list position `number`; the colour and the medal follow the position,
    // not the rank. The user name is shown escaped, then with its banned words masked.
    void setText(int number, const std::string& paiMing, const std::string& username,
                 const std::string& score, const std::string& win, const std::string& lose);
    void addBG();
    void removeBG();
    bool showsBG() const { return bgShown_; }

    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }

    const PaimingListTextUI& column(Column which) const { return *columns_[which]; }
    // The medal on view, or nothing from the fourth position on.
    const platform::DisplayObject* shownMedal() const;

private:
    std::array<std::shared_ptr<PaimingListTextUI>, kColumnCount> columns_;
    std::array<std::shared_ptr<platform::DisplayObject>, kMedalCount> medals_;
    std::shared_ptr<platform::DisplayObject> bg_;
    bool bgShown_ = false;
    int index_ = -1;
};

}  // namespace zado::ui::lobby
