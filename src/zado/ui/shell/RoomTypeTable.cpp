/*
 * Maps a row of the screen to the room it stands for, so one row and its event can mean different
 * rooms in the two kinds of edition. roomOf picks the room id, and voiceRoom or textRoom derives
 * the remaining fields, which keeps variant, game type and occupancy key in step.
 */
#include "zado/ui/shell/RoomTypeTable.h"

#include <array>

#include "zado/util/ApplicationConst.h"
#include "zado/util/Edition.h"

namespace zado::ui::shell {

namespace {

using util::ApplicationConst;

// This is the order on screen. SelectGameTypeUI opens its second group on meeting TEXT1, so the
// first group's rows must come before it.
const std::array<RoomTypeTable::RowLook, 4> kRows = {{
    {RoomTypeTable::Row::SELECT1, "select1Btn", "Select1Btn", "ClickSelect1Btn"},
    {RoomTypeTable::Row::SELECT2, "select2Btn", "Select2Btn", "ClickSelect2Btn"},
    {RoomTypeTable::Row::SELECT5, "select5Btn", "Select5Btn", "ClickSelect5Btn"},
    {RoomTypeTable::Row::TEXT1, "text1Btn", "Select1Btn", "ClickText1Btn"},
}};

RoomTypeTable::Room voiceRoom(int roomId) {
    return {roomId, "yuyin", ApplicationConst::KILLGAME, "zado" + std::to_string(roomId)};
}

RoomTypeTable::Room textRoom(int roomId) {
    return {roomId, "text", ApplicationConst::KILLGAMETEXT, "zado" + std::to_string(roomId)};
}

}  // namespace

bool RoomTypeTable::isPalvexEdition() {
    return util::Edition::current().palvexOccupancy;
}

std::span<const RoomTypeTable::RowLook> RoomTypeTable::rows() {
    return kRows;
}

std::optional<RoomTypeTable::Room> RoomTypeTable::roomOf(Row row, bool palvex) {
    switch (row) {
        case Row::SELECT1:
            return palvex ? textRoom(2) : voiceRoom(1);
        case Row::SELECT2:
            return palvex ? textRoom(4) : voiceRoom(3);
        case Row::SELECT5:
            if (palvex) {
                return textRoom(5);
            }
            return std::nullopt;
        case Row::TEXT1:
            return palvex ? voiceRoom(1) : textRoom(2);
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return std::nullopt;
}

}  // namespace zado::ui::shell
