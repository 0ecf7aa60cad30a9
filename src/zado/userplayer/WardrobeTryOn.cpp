#include "zado/userplayer/WardrobeTryOn.h"

#include <algorithm>

#include "zado/entity/XingXiangSlot.h"

namespace zado::userplayer {
namespace {

using entity::ItemEntity;
using entity::XingXiangSlot;

constexpr int kEmpty = -1;

// Puts the number into the slot, or empties the slot when it already holds the number.
void toggle(ItemEntity& copy, XingXiangSlot slot, int number) {
    copy.set(slot, copy.get(slot) == number ? kEmpty : number);
}

}  // namespace

WardrobeTryOn::Look WardrobeTryOn::changeItemByEntity(ItemEntity& copy,
                                                      const entity::GeRenXingXiangEntity& item) {
    return changeItem(copy, item.getItemType(), item.getItemNumber());
}

WardrobeTryOn::Look WardrobeTryOn::changeItem(ItemEntity& copy, std::string_view itemType,
                                              int number) {
    const auto slot = entity::XingXiangSlots::ofItemType(itemType);
    if (!slot) {
        return Look::kFigure;
    }
    switch (*slot) {
        case XingXiangSlot::kBeiJing: {
            const bool worn = copy.getBeiJing() == number;
            toggle(copy, *slot, number);
            return worn ? Look::kNoBackground : Look::kBackground;
        }
        case XingXiangSlot::kFaXing:
        case XingXiangSlot::kYanJing:
        case XingXiangSlot::kBiZi:
        case XingXiangSlot::kZui:
        case XingXiangSlot::kEr:
            copy.set(*slot, number);
            break;
        case XingXiangSlot::kYiFu:
        case XingXiangSlot::kKuZi:
        case XingXiangSlot::kXie:
            toggle(copy, *slot, number);
            copy.setTaoZhuang(kEmpty);
            break;
        case XingXiangSlot::kTaoZhuang:
            toggle(copy, *slot, number);
            copy.setYiFu(kEmpty);
            copy.setKuZi(kEmpty);
            copy.setXie(kEmpty);
            break;
        default:
            toggle(copy, *slot, number);
            break;
    }
    return Look::kFigure;
}

void WardrobeTryOn::showOn(ui::lobby::LobbyRenWuInfoUI& panel, Look look, const ItemEntity& copy,
                           const std::string& cdnUrl) {
    switch (look) {
        case Look::kBackground:
            panel.setRenWuBG(cdnUrl, copy.getBeiJing());
            break;
        case Look::kNoBackground:
            panel.removeRenWuBG();
            break;
        case Look::kFigure: {
            ui::wardrobe::RenWuUI::Parts parts{};
            std::copy_n(copy.values().begin(), parts.size(), parts.begin());
            panel.setRenWu(cdnUrl, parts);
            break;
        }
    }
}

}  // namespace zado::userplayer
