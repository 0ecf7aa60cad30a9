/*
 * Builds all role-count labels once and puts on the strip only those that fit the table's version.
 * Counts are written by label index whether or not the label is showing, so a table change loses
 * no text. The look table, the label array and the enum share one order.
 */
#include "zado/ui/table/ShenFenPaiUI.h"

#include <vector>

#include "zado/util/ZadoTextGameConst.h"

namespace zado::ui::table {
namespace {

struct LabelLook {
    const char* word;
    uint32_t color;
    double x;
};

// Indexed by Label, so both must change together. Doctor and angel share x 300, and sniper and
// demon share x 400; that works because no version shows both of a pair.
constexpr std::array<LabelLook, ShenFenPaiUI::kLabelCount> kLooks = {{{"卧底", 0x00AFFF, 0},
                                                                      {"侦探", 0xFFC800, 100},
                                                                      {"平民", 0xFF002A, 200},
                                                                      {"医生", 0x1EFF00, 300},
                                                                      {"狙击", 0x00F6FF, 400},
                                                                      {"天使", 0x1EFF00, 300},
                                                                      {"恶魔", 0x00F6FF, 400}}};

using Labels = std::vector<ShenFenPaiUI::Label>;

// The version is looked up only for family tables, as the first test cuts the second short.
bool isFamilyVersion(int tableId, const char* version) {
    return util::ZadoTextGameConst::isFamilyTable(tableId) &&
           util::ZadoTextGameConst::getFamilyVersionByTableId(tableId) == version;
}

// Versions 3 and 4 give five labels, version 7 swaps the last two for angel and demon, and other
// tables get the three basic ones.
Labels labelsOf(int tableId) {
    using T = util::ZadoTextGameConst;
    using S = ShenFenPaiUI;
    if (T::isVersion3Table(tableId) || isFamilyVersion(tableId, "3.0") ||
        T::isVersion4Table(tableId) || isFamilyVersion(tableId, "4.0")) {
        return {S::kKiller, S::kDetective, S::kCivilian, S::kDoctor, S::kSniper};
    }
    if (T::isVersion7Table(tableId) || isFamilyVersion(tableId, "7.0")) {
        return {S::kKiller, S::kDetective, S::kCivilian, S::kAngel, S::kDemon};
    }
    return {S::kKiller, S::kDetective, S::kCivilian};
}

}  // namespace

ShenFenPaiUI::ShenFenPaiUI() {
    setMouseEnabled(false);
    setMouseChildren(false);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] = std::make_shared<ShenFenPaiTextUI>(kLooks[i].color);
        labels_[i]->setX(kLooks[i].x);
        labels_[i]->setName(std::string("label") + std::to_string(i));
    }
}

void ShenFenPaiUI::showTextUIByTableId(int tableId) {
    // This only takes the labels off the strip; labels_ still owns them with their texts.
    removeChildren();
    for (const Label which : labelsOf(tableId)) {
        addChild(labels_[which]);
    }
}

// A count of "2" for kKiller gives "卧底 2".
void ShenFenPaiUI::setCount(Label which, const std::string& count) {
    labels_[which]->setUIText(std::string(kLooks[which].word) + " " + count);
}

}  // namespace zado::ui::table
