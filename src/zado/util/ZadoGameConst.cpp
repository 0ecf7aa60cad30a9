/*
 * Works out the screen scale, occupancy steps, page counts, background ids and room-table names
 * from fixed tables and a few shared static fields. Runs of background ids are unfolded at compile
 * time into one sorted array, which the membership test searches and the fetch decision consults.
 * The client type must be set before the screen is initialised, because it decides whether any
 * scale exists. Game-area names and typed room numbers use two offset tables that undo each other,
 * so a change to one needs the matching change to the other.
 */
#include "zado/util/ZadoGameConst.h"

#include <algorithm>

#include "zado/util/ApplicationConst.h"
#include "zado/util/StaticReset.h"
#include "zado/util/TableIdRange.h"

namespace zado::util {

namespace {

// The reworked backgrounds as runs of consecutive ids.
constexpr TableIdRange kReworkedBackgroundRuns[] = {
    {3, 3},       {27, 27},     {32, 32},     {52, 52},     {54, 57},     {61, 61},
    {64, 64},     {68, 68},     {83, 83},     {88, 88},     {89, 89},     {91, 91},
    {93, 93},     {94, 94},     {96, 96},     {100, 100},   {102, 104},   {117, 117},
    {121, 121},   {124, 124},   {128, 128},   {129, 129},   {132, 134},   {140, 140},
    {141, 141},   {144, 147},   {150, 150},   {151, 151},   {153, 153},   {154, 154},
    {156, 156},   {158, 161},   {165, 165},   {166, 166},   {168, 168},   {170, 170},
    {171, 171},   {173, 173},   {175, 175},   {178, 178},   {179, 179},   {186, 186},
    {190, 193},   {195, 195},   {196, 196},   {200, 200},   {203, 203},   {204, 204},
    {207, 210},   {212, 212},   {214, 214},   {215, 215},   {219, 219},   {223, 223},
    {226, 226},   {228, 228},   {229, 229},   {231, 231},   {235, 235},   {237, 237},
    {245, 245},   {247, 247},   {249, 251},   {254, 254},   {259, 259},   {261, 261},
    {269, 269},   {270, 270},   {272, 272},   {273, 273},   {275, 275},   {276, 276},
    {278, 278},   {280, 283},   {285, 285},   {286, 286},   {289, 292},   {294, 297},
    {299, 299},   {300, 300},   {303, 303},   {305, 305},   {308, 311},   {313, 313},
    {315, 315},   {322, 322},   {328, 328},   {333, 333},   {334, 334},   {336, 336},
    {337, 337},   {339, 339},   {340, 340},   {344, 344},   {346, 350},   {353, 353},
    {358, 360},   {364, 364},   {367, 367},   {369, 369},   {371, 371},   {373, 376},
    {380, 380},   {385, 385},   {387, 387},   {389, 391},   {393, 395},   {397, 397},
    {399, 399},   {402, 402},   {411, 413},   {415, 415},   {416, 416},   {422, 424},
    {430, 439},   {441, 441},   {445, 447},   {451, 451},   {459, 459},   {462, 462},
    {463, 463},   {465, 465},   {468, 468},   {474, 476},   {478, 478},   {479, 479},
    {482, 484},   {486, 486},   {492, 492},   {495, 495},   {498, 498},   {499, 499},
    {501, 501},   {505, 505},   {506, 506},   {508, 513},   {517, 517},   {520, 520},
    {522, 522},   {524, 524},   {525, 525},   {531, 531},   {532, 532},   {536, 540},
    {545, 545},   {548, 548},   {551, 553},   {555, 558},   {560, 560},   {564, 564},
    {567, 567},   {570, 570},   {571, 571},   {573, 573},   {575, 575},   {576, 576},
    {578, 578},   {579, 579},   {582, 582},   {586, 586},   {587, 587},   {589, 589},
    {591, 591},   {592, 592},   {597, 597},   {598, 598},   {602, 602},   {604, 604},
    {606, 608},   {611, 611},   {612, 612},   {614, 614},   {616, 616},   {617, 617},
    {619, 619},   {621, 621},   {626, 626},   {627, 627},   {629, 629},   {634, 636},
    {639, 639},   {641, 646},   {648, 648},   {649, 649},   {651, 651},   {654, 654},
    {657, 657},   {658, 658},   {663, 663},   {668, 668},   {670, 673},   {677, 677},
    {678, 678},   {680, 680},   {682, 682},   {684, 684},   {687, 687},   {692, 692},
    {696, 699},   {701, 701},   {703, 703},   {705, 705},   {706, 706},   {709, 709},
    {711, 711},   {714, 714},   {717, 717},   {719, 719},   {722, 722},   {723, 723},
    {725, 727},   {729, 729},   {733, 733},   {735, 735},   {739, 742},   {744, 750},
    {755, 755},   {757, 757},   {758, 758},   {764, 764},   {767, 767},   {770, 770},
    {772, 772},   {775, 775},   {779, 779},   {787, 787},   {789, 789},   {791, 791},
    {792, 792},   {797, 797},   {800, 800},   {805, 805},   {807, 807},   {808, 808},
    {811, 811},   {812, 812},   {814, 814},   {815, 815},   {818, 822},   {826, 826},
    {827, 827},   {832, 832},   {834, 836},   {842, 842},   {845, 847},   {855, 855},
    {857, 857},   {859, 859},   {860, 860},   {862, 862},   {864, 864},   {866, 866},
    {869, 869},   {871, 871},   {872, 872},   {874, 874},   {877, 877},   {881, 881},
    {882, 882},   {884, 884},   {887, 887},   {889, 889},   {892, 892},   {902, 904},
    {906, 909},   {911, 911},   {912, 912},   {919, 921},   {923, 923},   {926, 928},
    {931, 931},   {932, 932},   {934, 934},   {936, 936},   {938, 938},   {943, 943},
    {945, 945},   {947, 947},   {948, 948},   {953, 953},   {958, 958},   {959, 959},
    {964, 964},   {965, 965},   {967, 969},   {973, 973},   {974, 974},   {979, 979},
    {981, 981},   {983, 983},   {985, 988},   {993, 993},   {994, 994},   {1002, 1004},
    {1007, 1007}, {1008, 1008}, {1010, 1014}, {1019, 1019}, {1021, 1021}, {1022, 1022},
    {1025, 1027}, {1030, 1030}, {1033, 1033}, {1034, 1034}, {1037, 1037}, {1039, 1039},
    {1042, 1048}, {1051, 1051}, {1054, 1054}, {1057, 1057}, {1061, 1061}, {1062, 1062},
    {1069, 1072}, {1075, 1075}, {1076, 1076}, {1078, 1078}, {1084, 1084}, {1088, 1088},
    {1092, 1092}, {1094, 1094}, {1095, 1095}, {1098, 1098}, {1100, 1100}, {1108, 1108},
    {1110, 1110}, {1114, 1114}, {1116, 1116}, {1118, 1118}, {1120, 1120}, {1121, 1121},
    {1123, 1123}, {1125, 1130}, {1132, 1132}, {1135, 1135}, {1136, 1136}, {1141, 1141},
    {1144, 1144}, {1147, 1147}, {1149, 1149}, {1153, 1153}, {1157, 1157}, {1159, 1162},
    {1166, 1166}, {1167, 1167}, {1170, 1170}, {1172, 1174}, {1177, 1177}, {1178, 1178},
    {1182, 1182}, {1185, 1185}, {1188, 1188}, {1190, 1193}, {1196, 1196}, {1198, 1198},
    {1200, 1200}, {1202, 1204}, {1207, 1207}, {1208, 1208}, {1211, 1213}, {1220, 1220},
    {1221, 1221}, {1223, 1223}, {1226, 1226}, {1227, 1227}, {1229, 1229}, {1234, 1234},
    {1238, 1238}, {1243, 1243}, {1245, 1245}, {1247, 1247}, {1252, 1252}, {1253, 1253},
    {1257, 1257}, {1259, 1262}, {1264, 1264}, {1280, 1280}, {1281, 1281}, {1284, 1284},
    {1288, 1291}, {1297, 1297}, {1302, 1302}, {1312, 1312}, {1314, 1316}, {1319, 1319},
    {1320, 1320}, {1324, 1324}, {1326, 1326}, {1331, 1331}, {1332, 1332}, {1335, 1335},
    {1339, 1339}, {1342, 1342}, {1345, 1345}, {1348, 1348}, {1355, 1355}, {1356, 1356},
    {1363, 1363}, {1367, 1367}, {1371, 1371}, {1373, 1375}, {1381, 1381}, {1383, 1383},
    {1384, 1384}, {1388, 1388}, {1389, 1389}, {1391, 1391}, {1396, 1396}, {1397, 1397},
    {1406, 1406}, {1413, 1413}, {1415, 1417}, {1419, 1419}, {1423, 1423}, {1424, 1424},
    {1426, 1426}, {1427, 1427}, {1433, 1433}, {1437, 1437}, {1443, 1445}};

// Unfolds the runs in table order, both ends included: {54, 57} adds 54, 55, 56 and 57. The array
// size is fixed by hand, so a table with more ids would write past the end, which stops
// compilation when this is evaluated as a constant; a shorter one would leave zeros at the back.
constexpr std::array<int, 594> expandRuns() {
    std::array<int, 594> ids{};
    size_t next = 0;
    for (const TableIdRange& run : kReworkedBackgroundRuns) {
        for (int id = run.first; id <= run.last; ++id) {
            ids[next++] = id;
        }
    }
    return ids;
}

constexpr size_t runLength() {
    size_t length = 0;
    for (const TableIdRange& run : kReworkedBackgroundRuns) {
        // Both ends belong to the run, hence the + 1: {3, 3} counts one id and {102, 104} three.
        length += static_cast<size_t>(run.last - run.first + 1);
    }
    return length;
}

// Ties the hand-written array size to the table; after adding or removing ids, change 594 here, in
// expandRuns and in the header's declaration.
static_assert(runLength() == 594);
// The binary search in isReworkedBackground needs ascending ids, so a run inserted out of order
// has to fail here and not give wrong answers at run time.
static_assert(std::ranges::is_sorted(expandRuns()));

// The game area's tables: display name "游戏场" + (id + offset) + "室(" + version + ")".
constexpr TableIdRange kGameAreaNames[] = {
    {4, 13, -3, "2.0"},
    {14, 23, 21, "2.0"},
    {38, 47, -23, "3.0"},
    {34, 37, -23, "2.0"},
};

// Typed room numbers: table id = number + offset.
constexpr TableIdRange kRoomNumbers[] = {
    {1, 10, 3},
    {35, 44, -21},
    {15, 24, 23},
    {11, 14, 23},
};

// Room 24 is written with a space between its digits, "2 4".
std::string roomNumberText(int roomNumber) {
    // This affects only the displayed text; getTableId still takes the plain number 24.
    return roomNumber == 24 ? "2 4" : std::to_string(roomNumber);
}

}  // namespace

// The initialiser is a constant expression, so the array is filled before any dynamic
// initialisation and start-up code in other source files can already search it.
const std::array<int, 594> ZadoGameConst::bgIdArr = expandRuns();

std::optional<ZadoGameConst::RootScale> ZadoGameConst::initScreen(int width, int height) {
    // Cleared first, so that a call on another client type leaves no screen class or factors from
    // an earlier "mobile" call.
    SCREEN_TYPE.clear();
    SIZE_X_IOS = 0;
    SIZE_Y_IOS = 0;
    std::optional<RootScale> scale;
    if (ApplicationConst::CLIENTTYPE == "mobile") {
        // The casts keep the fractions that integer division would drop: 640 x 960 gives 640 / 720
        // = 0.889 across and 960 / 1280 = 0.75 down.
        scale = RootScale{static_cast<double>(width) / SCREEN_USE_WIDTH,
                          static_cast<double>(height) / SCREEN_USE_HEIGHT};
        // Sizes must match exactly and in portrait order; 960 x 640 is not recognised as 640 x 960
        // and ends in the last branch.
        auto is = [&](int w, int h) { return width == w && height == h; };
        if (is(640, 960)) {
            SCREEN_TYPE = "iphone4";
        } else if (is(640, 1136)) {
            SCREEN_TYPE = "iphone5";
        } else if (is(768, 1024) || is(1536, 2048) || is(2048, 2732)) {
            SCREEN_TYPE = "ipad";
            // These screens are wider in proportion than the design, so the height's scale is used
            // for both directions and the picture is not stretched: 1536 x 2048 gives 1.6 twice,
            // where the width alone would give 2.133.
            scale->horizontal = scale->vertical;
        } else {
            // The catch-all for each "mobile" size not listed above, whatever the device is.
            SCREEN_TYPE = "iphoneX";
        }
        // Taken after the branches, because the "ipad" case changes the horizontal scale; at 1.6
        // both factors become 0.625.
        SIZE_X_IOS = 1 / scale->horizontal;
        SIZE_Y_IOS = 1 / scale->vertical;
    }
    SCREEN_REAL_WIDTH = width;
    SCREEN_REAL_HEIGHT = height;
    return scale;
}

int ZadoGameConst::onlineCountStep(int playerCount) {
    // Searches from the highest bound down, so the first bound not above the count is the right
    // step: 350 passes over 1200, 500 and 400 and stops at 300, step 3. The index is signed so
    // that it can reach -1 and end the loop.
    for (int step = static_cast<int>(ONLINE_COUNT_STATE.size()) - 1; step >= 0; --step) {
        if (ONLINE_COUNT_STATE[step] <= playerCount) {
            return step;
        }
    }
    // Counts below the first bound, such as 0 for an empty room, share step 0 with the counts from
    // 1 to 99.
    return 0;
}

int ZadoGameConst::pageCount(int itemCount) {
    // Rounds up without adding to the count, which could overflow: 8 items give 7 / 8 + 1 = 1 page
    // and 9 give 8 / 8 + 1 = 2. The guard is needed because 0 items would otherwise yield (0 - 1)
    // / 8 + 1 = 1 page.
    return itemCount <= 0 ? 0 : (itemCount - 1) / ITEM_MAX_COUNT + 1;
}

bool ZadoGameConst::isReworkedBackground(int bgId) {
    return std::binary_search(bgIdArr.begin(), bgIdArr.end(), bgId);
}

std::optional<int> ZadoGameConst::backgroundIdToFetch(const std::string& cdnUrl, int bgId) {
    if (cdnUrl.empty() || bgId < 0) {
        return std::nullopt;
    }
    // A reworked id such as 55 becomes -2, while 58 stays 58. The substitute is itself negative,
    // so passing the result in again yields nothing.
    return isReworkedBackground(bgId) ? REGULAR_BGID : bgId;
}

// The class tests are independent scans, and several can be true for one id: table 46 is a novice,
// a version 3 and a sun table. Callers that need a single answer must choose their own order, as
// getTableText does.
bool ZadoGameConst::isNoviceTable(int tableId) {
    return containsTableId(TABLE_ID_NOVICE_ARR, tableId);
}
bool ZadoGameConst::isNormalTable(int tableId) {
    return containsTableId(TABLE_ID_NORMAL_ARR, tableId);
}
bool ZadoGameConst::isVersion3Table(int tableId) {
    return containsTableId(TABLE_ID_VERSION3_ARR, tableId);
}
bool ZadoGameConst::isVoiceRestTable(int tableId) {
    return containsTableId(TABLE_ID_VOICEREST_ARR, tableId);
}
bool ZadoGameConst::isAvoidKickTable(int tableId) {
    return containsTableId(TABLE_ID_AVOIDKICK_ARR, tableId);
}
bool ZadoGameConst::isKSongTable(int tableId) {
    return containsTableId(TABLE_ID_KSONG_ARR, tableId);
}
bool ZadoGameConst::isMarryTable(int tableId) {
    return containsTableId(TABLE_ID_MARRY_ARR, tableId);
}
bool ZadoGameConst::isPasswordTable(int tableId) {
    return containsTableId(TABLE_ID_PASSWORD_ARR, tableId);
}
bool ZadoGameConst::isVersion4Table(int tableId) {
    return containsTableId(TABLE_ID_VERSION4_ARR, tableId);
}
bool ZadoGameConst::isVersion7Table(int tableId) {
    return containsTableId(TABLE_ID_VERSION7_ARR, tableId);
}
bool ZadoGameConst::isMoonTable(int tableId) {
    return containsTableId(TABLE_ID_MOON_ARR, tableId);
}
bool ZadoGameConst::isSunTable(int tableId) {
    return containsTableId(TABLE_ID_SUN_ARR, tableId);
}

std::string ZadoGameConst::getTableText(const std::string& /*requestURL*/, int /*gameRoomId*/,
                                        int tableId) {
    // The classes overlap, so the order of the rules decides: the game area first.
    if (const TableIdRange* area = findTableIdRange(kGameAreaNames, tableId)) {
        // Table 14 has offset 21 and shows as room 35 with version 2.0; table 47 has offset -23
        // and shows as "2 4" with version 3.0.
        return "游戏场" + roomNumberText(tableId + area->offset) + "室(" + area->version + ")";
    }
    // Each further class numbers its tables from 1 after the last id of another class.
    if (isVersion3Table(tableId)) {
        // Tables 38 to 47 were already named as game area, so only 48 and 49 get here, as numbers
        // 11 and 12 (48 - 37 and 49 - 37). The base is the last id of the normal class, so
        // appending an id to that array would renumber these rooms; the classes below depend on
        // their neighbours in the same way.
        return numberedTableName("3.0版本", tableId - TABLE_ID_NORMAL_ARR.back());
    }
    if (isVersion4Table(tableId)) {
        return numberedTableName("4.0版本", tableId - TABLE_ID_PASSWORD_ARR.back());
    }
    if (isVersion7Table(tableId)) {
        return numberedTableName("7.0版本", tableId - TABLE_ID_VERSION4_ARR.back());
    }
    if (isVoiceRestTable(tableId)) {
        return numberedTableName("语聊休息", tableId - TABLE_ID_VERSION3_ARR.back());
    }
    if (isAvoidKickTable(tableId)) {
        return numberedTableName("防踢游戏", tableId - TABLE_ID_VOICEREST_ARR.back());
    }
    if (isKSongTable(tableId)) {
        return numberedTableName("天黑唱吧", tableId - TABLE_ID_AVOIDKICK_ARR.back());
    }
    if (isMarryTable(tableId)) {
        return "婚礼专用室";
    }
    if (isPasswordTable(tableId)) {
        return numberedTableName("密码房间", tableId - TABLE_ID_MARRY_ARR.back());
    }
    // Ids outside the ranges and classes tested above, such as 24 to 33 or 101, have no name.
    return "";
}

int ZadoGameConst::getTableId(int roomNumber) {
    // Covers the game area's numbers alone, undoing the offsets of getTableText: 35 - 21 gives
    // table 14, and 24 + 23 gives table 47. The number ranges do not overlap, so their order does
    // not matter. Numbers shown by the other classes are not told apart from these: 1 always means
    // table 4, never the first password room.
    return shiftByTableIdRange(kRoomNumbers, roomNumber);
}

// The values repeat the header's initialisers, so a changed default has to be changed in both
// places. A new run-time field must be added here too, or its value would carry over from one test
// to the next.
void ZadoGameConst::reset() {
    SCREEN_REAL_WIDTH = SCREEN_USE_WIDTH;
    SCREEN_REAL_HEIGHT = SCREEN_USE_HEIGHT;
    SCREEN_TYPE.clear();
    SIZE_X_IOS = 0;
    SIZE_Y_IOS = 0;
    OPEN_YUYIN_COUNT = 2;
    OPEN_TEXT = 1;
    SIZE_NUM = 1;
    FAMILY_TABLE_ARR.clear();
}

// Back to the start-up state between tests.
const util::StaticReset::Registration kZadoGameConstReset{&ZadoGameConst::reset};

}  // namespace zado::util
