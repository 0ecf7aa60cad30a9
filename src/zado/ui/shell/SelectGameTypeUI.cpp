/*
 * Stacks the room rows under two titles and spreads the occupancy reply over them. The constructor
 * builds the rows that the edition and configuration offer and records them in rows_, which the
 * later methods search. Rows are matched to rooms through RoomTypeTable::roomOf, so counts follow
 * the edition while a tap raises the event of the row.
 */
#include "zado/ui/shell/SelectGameTypeUI.h"

#include "zado/ui/shell/ShellArt.h"
#include "zado/util/NumberText.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::shell {

namespace {

using Row = RoomTypeTable::Row;

constexpr double kGroupTop = 150;
constexpr double kTitleHeight = 110;
constexpr double kRowHeight = 170;
constexpr double kGroupGap = 40;
constexpr double kRowX = 90;
constexpr double kTitleX = 64;

}  // namespace

SelectGameTypeUI::SelectGameTypeUI() : palvex_(RoomTypeTable::isPalvexEdition()) {
    addChild(ShellArt::createScaledBack("SelectGameTypeBG"));

    const auto shown = [this](Row row) {
        switch (row) {
            case Row::SELECT2:
                return util::ZadoGameConst::OPEN_YUYIN_COUNT > 1;
            case Row::SELECT5:
                return palvex_;
            default:
                return true;
        }
    };
    // y runs down the screen and advances only for rows that are shown, so a missing row leaves no
    // gap. Outside the Palvex edition with one voice room, the row stands at 260, the second title
    // at 470 and the text row at 580.
    double y = kGroupTop;
    addTitle(palvex_ ? "TextTitlePic" : "YuyinTitlePic", y);
    y += kTitleHeight;
    for (const auto& look : RoomTypeTable::rows()) {
        if (look.row == Row::TEXT1) {
            y += kGroupGap;
            addTitle(palvex_ ? "YuyinTitlePic" : "TextTitlePic", y);
            y += kTitleHeight;
        }
        if (shown(look.row)) {
            addRow(look, y);
            y += kRowHeight;
        }
    }
}

void SelectGameTypeUI::addTitle(const std::string& symbol, double y) {
    auto title = ShellArt::createScaledBack(symbol);
    title->setPosition(kTitleX, y);
    addChild(title);
}

void SelectGameTypeUI::addRow(const RoomTypeTable::RowLook& look, double y) {
    auto row = std::make_shared<RoomTypeRow>(look.name, look.buttonSymbol,
                                             [this, event = look.event] { dispatchEvent(event); });
    row->setPosition(kRowX, y);
    addChild(row);
    rows_[look.row] = row;
}

// Keys that match no row are passed over, a repeated key leaves its last count, and rows absent
// from the list keep their earlier one. The key "zado2" reaches SELECT1 in the Palvex edition and
// TEXT1 in the others.
void SelectGameTypeUI::setPeopleCountPerRoom(
    std::span<const std::pair<std::string, std::string>> roomList) {
    for (const auto& [key, text] : roomList) {
        const int count = util::NumberText::toInt32(util::NumberText::toNumber(text));
        for (const auto& [row, view] : rows_) {
            const auto room = RoomTypeTable::roomOf(row, palvex_);
            if (room && room->occupancyKey == key) {
                view->applyCount(count);
            }
        }
    }
}

// The caller's palvex flag, not palvex_, chooses the mapping: room 1 is read from SELECT1 without
// it and from TEXT1 with it. A result of 0 can mean an empty room, a room with no row or a count
// not yet applied.
int SelectGameTypeUI::countOfRoom(int roomId, bool palvex) const {
    for (const auto& [row, view] : rows_) {
        const auto room = RoomTypeTable::roomOf(row, palvex);
        if (room && room->roomId == roomId) {
            return view->count();
        }
    }
    return 0;
}

int SelectGameTypeUI::getCount(int roomId) const {
    return countOfRoom(roomId, false);
}

int SelectGameTypeUI::getPalvexCount(int roomId) const {
    return countOfRoom(roomId, true);
}

// Null for a row that was not built; otherwise the screen keeps ownership of the view.
const RoomTypeRow* SelectGameTypeUI::row(Row row) const {
    const auto found = rows_.find(row);
    return found == rows_.end() ? nullptr : found->second.get();
}

}  // namespace zado::ui::shell
