#pragma once

#include <array>
#include <string>

#include "zado/util/FamilyTableCatalogue.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::util {

// The text variant's room-table catalogue, beside the voice one of ZadoGameConst: the same kinds
// of test and lookup over lists of its own, the lobby's area types and the variant's game type.
// The two catalogues answer differently for the same id; a caller asks the one of the variant
// in use.
class ZadoTextGameConst : public FamilyTableCatalogue<ZadoTextGameConst> {
public:
    static constexpr std::array<int, 20> TABLE_ID_NOVICE_ARR = {
        1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47};
    static constexpr std::array<int, 2> TABLE_ID_NORMAL_ARR = {36, 37};
    // Rule version 2 is the closed range, tested by comparison.
    static constexpr int TABLE_ID_VERSION2_START = 1;
    static constexpr int TABLE_ID_VERSION2_END = 37;
    static constexpr std::array<int, 12> TABLE_ID_VERSION3_ARR = {38, 39, 40, 41, 42, 43,
                                                                  44, 45, 46, 47, 48, 49};
    // The chat rest rooms.
    static constexpr std::array<int, 14> TABLE_ID_VOICEREST_ARR = {50, 51, 52, 53, 54, 55, 56,
                                                                   57, 58, 59, 60, 61, 62, 63};
    static constexpr std::array<int, 2> TABLE_ID_AVOIDKICK_ARR = {64, 65};
    static constexpr std::array<int, 1> TABLE_ID_MARRY_ARR = {66};
    static constexpr std::array<int, 10> TABLE_ID_PASSWORD_ARR = {67, 68, 69, 70, 71,
                                                                  72, 73, 74, 75, 76};
    static constexpr std::array<int, 12> TABLE_ID_VERSION4_ARR = {77, 78, 79, 80, 81, 82,
                                                                  83, 84, 85, 86, 87, 88};
    static constexpr std::array<int, 12> TABLE_ID_VERSION7_ARR = {89, 90, 91, 92, 93, 94,
                                                                  95, 96, 97, 98, 99, 100};
    static constexpr std::array<int, 1> TABLE_ID_MOON_ARR = {36};
    static constexpr std::array<int, 5> TABLE_ID_SUN_ARR = {37, 46, 47, 48, 49};

    // The areas by which the entry check names where a table was chosen.
    static constexpr int LOBBY_QUTYPE_GAME = 0;
    static constexpr int LOBBY_QUTYPE_2 = 1;
    static constexpr int LOBBY_QUTYPE_3 = 2;
    static constexpr int LOBBY_QUTYPE_4 = 3;
    static constexpr int LOBBY_QUTYPE_7 = 4;
    static constexpr int LOBBY_QUTYPE_REST = 5;
    static constexpr int LOBBY_QUTYPE_PASSWORD = 6;
    static constexpr int LOBBY_QUTYPE_FAMILY = 7;

    // The "gametype" of the shop's requests in the text variant.
    static inline const std::string GameType = "killtext";
    static inline const std::string GAME_ID_ZADO = "ZadoText";
    static constexpr int Lobby_Chat_Cost_Silver = 100;
    static constexpr int Lobby_SHOW_USER_ID = 0;
    static constexpr std::array<int, 3> SPECIAL_DISPLAY_PRESENT_ARR = {17, 35, 36};

    // Values the text variant keeps but reads nowhere: both variants download from the
    // content-server folders of ZadoGameConst, so this set names the same folders.
    static inline const std::string& WUPINTUPIANLUJING = ZadoGameConst::WUPINTUPIANLUJING;
    static inline const std::string& WuPinTuPianFolderName = ZadoGameConst::WuPinTuPianFolderName;
    static inline const std::string& TANCHUCHUANGKOUTUPIANLUJING =
        ZadoGameConst::TANCHUCHUANGKOUTUPIANLUJING;
    static inline const std::string& TanChuChuangKouTuPianFolderName =
        ZadoGameConst::TanChuChuangKouTuPianFolderName;
    static inline const std::string& DJSCRENWUBBGPATH = ZadoGameConst::DJSCRENWUBBGPATH;
    static inline const std::string& djscRenWuBBgFolderName = ZadoGameConst::djscRenWuBBgFolderName;
    static inline const std::string& GAMERENWUSBGPATH = ZadoGameConst::GAMERENWUSBGPATH;
    static inline const std::string& gameRenWuSBgFolderName = ZadoGameConst::gameRenWuSBgFolderName;
    static inline const std::string& PRESENTSIMGPATH = ZadoGameConst::PRESENTSIMGPATH;
    static inline const std::string& presentSImgFolderName = ZadoGameConst::presentSImgFolderName;
    static inline const std::string& PRESENTMCPATH = ZadoGameConst::PRESENTMCPATH;
    static inline const std::string& presentMcFolderName = ZadoGameConst::presentMcFolderName;
    static inline const std::string& MOFAMCPATH = ZadoGameConst::MOFAMCPATH;
    static inline const std::string& MoFaMcFolderName = ZadoGameConst::MoFaMcFolderName;
    // The picture folder of a channel's game hall.
    static inline const std::string CHANNEL_HALL_PIC_PATH = "/web/resources/images/ChannelHallImg";
    // The figure in the lobby, and the pet beside it.
    static constexpr int LOBBY_RENWU_X = 253;
    static constexpr int LOBBY_RENWU_Y = 229;
    static constexpr int LOBBY_NAN_PET_LX = -35;
    static constexpr int LOBBY_NAN_PET_LY = 221;
    static constexpr double PET_SCALE_VALUE_LOBBY = 0.7;
    static constexpr int PET_MOTION_TYPE_PORTRAIT = ZadoGameConst::PET_MOTION_TYPE_PORTRAIT;
    static constexpr int PET_MOTION_TYPE_FIGURE = ZadoGameConst::PET_MOTION_TYPE_FIGURE;
    static constexpr int PET_PORTRAIT_MOTION_NUMBER_STATIC =
        ZadoGameConst::PET_PORTRAIT_MOTION_NUMBER_STATIC;
    static constexpr int PET_PORTRAIT_MOTION_NUMBER_SHOUT =
        ZadoGameConst::PET_PORTRAIT_MOTION_NUMBER_SHOUT;
    static constexpr int PET_FIGURE_MOTION_NUMBER_STATIC =
        ZadoGameConst::PET_FIGURE_MOTION_NUMBER_STATIC;
    static constexpr int PET_FIGURE_MOTION_NUMBER_WAIT =
        ZadoGameConst::PET_FIGURE_MOTION_NUMBER_WAIT;

    static bool isNoviceTable(int tableId);
    static bool isNormalTable(int tableId);
    static bool isVersion2Table(int tableId);
    static bool isVersion3Table(int tableId);
    static bool isVoiceRestTable(int tableId);
    static bool isAvoidKickTable(int tableId);
    static bool isMarryTable(int tableId);
    static bool isPasswordTable(int tableId);
    static bool isVersion4Table(int tableId);
    static bool isVersion7Table(int tableId);
    static bool isMoonTable(int tableId);
    static bool isSunTable(int tableId);
    static bool isSpecialDisplayPresent(int presentId);

    // The table's display name, "" for an id without one (version-4 and version-7 tables and
    // 48, 49 among them); the request key and the room id play no part.
    static std::string getTableText(const std::string& requestURL, int gameRoomId, int tableId);
    // The table a typed room number stands for, 0 when none.
    static int getTableId(int roomNumber);

    // Empties the family registry (for tests).
    static void reset();
};

}  // namespace zado::util
