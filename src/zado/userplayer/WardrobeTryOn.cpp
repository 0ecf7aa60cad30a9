/*
 * Applies one item to a working copy of the figure and reports what the panel has to redraw.
 * changeItem finds the slot from the type word, changes the copy by that slot's rule and returns a
 * Look; showOn then draws that Look from the same copy, so it must run after the change.
 */
#include "zado/userplayer/WardrobeTryOn.h"

#include "zado/entity/ItemTypes.h"

namespace zado::userplayer {
namespace {

using entity::FigureSlot;
using entity::ItemEntity;

// Marks a slot with nothing in it.
constexpr int kEmpty = -1;

// Puts the number into the slot, or empties the slot when it already holds the number.
void toggle(ItemEntity& copy, FigureSlot slot, int number) {
    copy.set(slot, copy.get(slot) == number ? kEmpty : number);
}

}  // namespace

WardrobeTryOn::Look WardrobeTryOn::changeItemByEntity(ItemEntity& copy,
                                                      const entity::GeRenXingXiangEntity& item) {
    return changeItem(copy, item.getItemType(), item.getItemNumber());
}

WardrobeTryOn::Look WardrobeTryOn::changeItem(ItemEntity& copy, std::string_view itemType,
                                              int number) {
    const auto slot = entity::ItemTypes::slotOf(itemType);
    if (!slot) {
        return Look::kFigure;
    }
    switch (*slot) {
        case entity::kBeiJing: {
            // Read before the toggle overwrites the slot: with 7 worn, choosing 7 empties it,
            // choosing 9 shows 9.
            const bool worn = copy.getBeiJing() == number;
            toggle(copy, *slot, number);
            return worn ? Look::kNoBackground : Look::kBackground;
        }
        case entity::kFaXing:
        case entity::kYanJing:
        case entity::kBiZi:
        case entity::kZui:
        case entity::kEr:
            // Set, not toggled, so choosing the same face or hair again keeps it.
            copy.set(*slot, number);
            break;
        case entity::kYiFu:
        case entity::kKuZi:
        case entity::kXie:
            toggle(copy, *slot, number);
            // Cleared even when the toggle has just taken the garment off.
            copy.setTaoZhuang(kEmpty);
            break;
        case entity::kTaoZhuang:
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
        case Look::kFigure:
            // The whole figure is rebuilt from every slot, since one choice may have emptied
            // others.
            panel.setRenWu(cdnUrl, entity::partsOf(copy.values()));
            break;
    }
}

}  // namespace zado::userplayer
