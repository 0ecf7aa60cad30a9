/*
 * Sorts room-table ids into classes, names a table for display and turns a typed room number into
 * a table id. The tests and lookups work on constant lists, so they need no set-up and no order of
 * calls. The classes overlap: table 36 is normal, version 2 and moon at once, so a true answer
 * from one test does not rule out another.
 */
#include "zado/util/ZadoTextGameConst.h"

#include "zado/util/StaticReset.h"
#include "zado/util/TableIdRange.h"

namespace zado::util {

namespace {

// The game area's tables: display name "游戏场" + (id + offset) + "室(" + version + ")".
constexpr TableIdRange kGameAreaNames[] = {
    {1, 10, 0, "2.0"},
    {36, 37, -10, "2.0"},
    {38, 47, -25, "3.0"},
};

// Typed room numbers: table id = number + offset. 23 and 24 lead to tables 48 and 49, which
// have no display name.
constexpr TableIdRange kRoomNumbers[] = {
    {13, 24, 25},
    {1, 10, 0},
    {26, 27, 10},
};

}  // namespace

bool ZadoTextGameConst::isNoviceTable(int tableId) {
    return containsTableId(TABLE_ID_NOVICE_ARR, tableId);
}

bool ZadoTextGameConst::isNormalTable(int tableId) {
    return containsTableId(TABLE_ID_NORMAL_ARR, tableId);
}

// The range has no gaps, so ids 11 to 35 pass too, although no other list of this class holds them
// and getTableText gives them "".
bool ZadoTextGameConst::isVersion2Table(int tableId) {
    return TABLE_ID_VERSION2_START <= tableId && tableId <= TABLE_ID_VERSION2_END;
}

bool ZadoTextGameConst::isVersion3Table(int tableId) {
    return containsTableId(TABLE_ID_VERSION3_ARR, tableId);
}

bool ZadoTextGameConst::isVoiceRestTable(int tableId) {
    return containsTableId(TABLE_ID_VOICEREST_ARR, tableId);
}

bool ZadoTextGameConst::isAvoidKickTable(int tableId) {
    return containsTableId(TABLE_ID_AVOIDKICK_ARR, tableId);
}

bool ZadoTextGameConst::isMarryTable(int tableId) {
    return containsTableId(TABLE_ID_MARRY_ARR, tableId);
}

bool ZadoTextGameConst::isPasswordTable(int tableId) {
    return containsTableId(TABLE_ID_PASSWORD_ARR, tableId);
}

bool ZadoTextGameConst::isVersion4Table(int tableId) {
    return containsTableId(TABLE_ID_VERSION4_ARR, tableId);
}

bool ZadoTextGameConst::isVersion7Table(int tableId) {
    return containsTableId(TABLE_ID_VERSION7_ARR, tableId);
}

bool ZadoTextGameConst::isMoonTable(int tableId) {
    return containsTableId(TABLE_ID_MOON_ARR, tableId);
}

bool ZadoTextGameConst::isSunTable(int tableId) {
    return containsTableId(TABLE_ID_SUN_ARR, tableId);
}

// Present ids share the list search with table ids but are numbers of another kind: 36 is a
// present here and a table elsewhere.
bool ZadoTextGameConst::isSpecialDisplayPresent(int presentId) {
    return containsTableId(SPECIAL_DISPLAY_PRESENT_ARR, presentId);
}

std::string ZadoTextGameConst::getTableText(const std::string& /*requestURL*/, int /*gameRoomId*/,
                                            int tableId) {
    // Table 38 falls in the third range and reads as room 13 of version 3.0, from 38 - 25.
    if (const TableIdRange* area = findTableIdRange(kGameAreaNames, tableId)) {
        return "游戏场" + std::to_string(tableId + area->offset) + "室(" + area->version + ")";
    }
    // Each further class numbers its tables from 1 after the last id of another class.
    if (isVoiceRestTable(tableId)) {
        // The last version-3 id is 49, so table 50 becomes number 1 and 63 number 14. Extending
        // that list at its end would shift these numbers.
        return numberedTableName("聊天休息", tableId - TABLE_ID_VERSION3_ARR.back());
    }
    if (isAvoidKickTable(tableId)) {
        return numberedTableName("防踢游戏", tableId - TABLE_ID_VOICEREST_ARR.back());
    }
    if (isMarryTable(tableId)) {
        return "婚礼专用室";
    }
    if (isPasswordTable(tableId)) {
        return numberedTableName("密码房间", tableId - TABLE_ID_MARRY_ARR.back());
    }
    return "";
}

// Undoes the numbering of the game area's names: 13 gives 38, whose name shows 13, and 26 gives
// 36. Numbers 11, 12 and 25 lie in no range.
int ZadoTextGameConst::getTableId(int roomNumber) {
    return shiftByTableIdRange(kRoomNumbers, roomNumber);
}

void ZadoTextGameConst::reset() {
    FAMILY_TABLE_ARR.clear();
}

// Back to the start-up state between tests.
const util::StaticReset::Registration kZadoTextGameConstReset{&ZadoTextGameConst::reset};

}  // namespace zado::util
