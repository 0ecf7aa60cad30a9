/*
 * Shows one family member as a framed row of five text cells. The constructor builds the cells
 * once, and showFamilyMember only replaces their texts and the index, which is what lets a row be
 * reused for another member.
 */
#include "zado/ui/community/FamilyMemberCellUI.h"

#include "zado/entity/FamilyPosition.h"
#include "zado/ui/community/FamilyArt.h"

namespace zado::ui::community {
namespace {

constexpr double kCellHeight = 18;
// Centres the 18-high cells in the 24-high row, 3 from the top.
constexpr double kCellTop = (FamilyMemberCellUI::kHeight - kCellHeight) / 2;

}  // namespace

FamilyMemberCellUI::FamilyMemberCellUI() {
    setName("familyMemberCell");
    FamilyArt::place(*this, "FamilyMemberCellFramePic", 0, 0, kWidth, kHeight);
    double left = 0;
    for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
        cells_[cell] = std::make_shared<MyFamilyDetailTextUI>(kCellWidths[cell], kCellHeight);
        cells_[cell]->setPosition(left, kCellTop);
        addChild(cells_[cell]);
        // Running sum of the widths: the cells start at 0, 84, 134, 185 and 240, and the last ends
        // at 294, which is kWidth. A changed width must be changed in both constants.
        left += kCellWidths[cell];
    }
}

void FamilyMemberCellUI::showFamilyMember(const entity::ZadoFamilyMemberEntity& member, int index) {
    // Only the index is kept, not the member, so it is meaningful only against the list the row
    // was filled from.
    index_ = index;
    cells_[0]->setValue(member.getNickname());
    cells_[1]->setValue(newPositionName(member.getPosition()));
    cells_[2]->setValue(member.getGrade());
    cells_[3]->setValue(member.getCharm());
    cells_[4]->setValue(member.getKnown());
}

std::string FamilyMemberCellUI::newPositionName(std::string_view code) {
    return entity::FamilyPosition::newPositionName(code);
}

}  // namespace zado::ui::community
