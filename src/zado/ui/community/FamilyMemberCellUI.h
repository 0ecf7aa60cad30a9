#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "zado/entity/ZadoFamilyMemberEntity.h"
#include "zado/ui/community/FamilyTextValueUI.h"

namespace zado::ui::community {

// One row of the member table: its frame and five centred cells (name, position, grade title,
// charm, renown). It remembers the index of the member it shows.
class FamilyMemberCellUI : public platform::Sprite {
public:
    static constexpr double kHeight = 24;
    static constexpr std::array<double, 5> kCellWidths = {84, 50, 51, 55, 54};
    static constexpr double kWidth = 84 + 50 + 51 + 55 + 54;

    FamilyMemberCellUI();
    std::string className() const override { return "FamilyMemberCellUI"; }

    void showFamilyMember(const entity::ZadoFamilyMemberEntity& member, int index);
    int getIndex() const { return index_; }
    static std::string newPositionName(std::string_view code);

    // The cell texts left to right, for tests and the driver.
    std::string cellText(std::size_t cell) const { return cells_.at(cell)->getValue(); }

private:
    std::array<std::shared_ptr<MyFamilyDetailTextUI>, 5> cells_;
    int index_ = 0;
};

}  // namespace zado::ui::community
