#pragma once

#include <array>
#include <optional>
#include <string>

#include "zado/util/FamilyTableCatalogue.h"

namespace zado::util {

// Screen, path and display constants shared by every screen, and the voice variant's room-table
// catalogue: which classes a table id belongs to, its display name and the table a typed room
// number stands for. The run-time fields are set once at start-up (the screen) and after the
// web login (OPEN_YUYIN_COUNT).
class ZadoGameConst : public FamilyTableCatalogue<ZadoGameConst> {
public:
    // The design screen in which every layout is drawn.
    static constexpr int SCREEN_USE_WIDTH = 720;
    static constexpr int SCREEN_USE_HEIGHT = 1280;
    // The area in which the lobby's overlays and the table's dialogs are centred.
    static constexpr int OPTION_WIDTH = 720;
    static constexpr int OPTION_HEIGHT = 1280;
    // The device's resolution in pixels; the design size until start-up sets it.
    static inline int SCREEN_REAL_WIDTH = SCREEN_USE_WIDTH;
    static inline int SCREEN_REAL_HEIGHT = SCREEN_USE_HEIGHT;
    // "iphone4", "iphone5", "ipad" or "iphoneX"; empty when the client type is not "mobile".
    static inline std::string SCREEN_TYPE;
    // 1 / the root's horizontal and vertical scale (0 while SCREEN_TYPE is empty): art drawn in
    // device pixels is scaled by them to show one picture pixel per device pixel.
    static inline double SIZE_X_IOS = 0;
    static inline double SIZE_Y_IOS = 0;

    static constexpr int MAX_PLAYER_COUNT = 1200;
    static constexpr int ITEM_MAX_COUNT = 8;
    // Voice rooms that the room-type screen offers; the web login may change it.
    static inline int OPEN_YUYIN_COUNT = 2;

    // The occupancy meter: lower bounds of its seven steps and the bar length at each step.
    static constexpr std::array<int, 7> ONLINE_COUNT_STATE = {1, 100, 200, 300, 400, 500, 1200};
    static constexpr std::array<int, 7> ONLINE_COUNT_STATE_PIC_X = {51,  104, 144, 182,
                                                                    222, 261, 299};

    // Content-server folders: a download's address is the CDN address + path + file part, its
    // cache name the folder name + "_" + file part.
    static inline const std::string WUPINTUPIANLUJING = "/web/resources/images/WuPin";
    static inline const std::string WuPinTuPianFolderName = "WuPin";
    static inline const std::string TANCHUCHUANGKOUTUPIANLUJING = "/web/resources/images/BigImg";
    static inline const std::string TanChuChuangKouTuPianFolderName = "BigImg";
    static inline const std::string DJSCRENWUBBGPATH = "/web/resources/images/RenWuBImg";
    static inline const std::string djscRenWuBBgFolderName = "RenWuBImg";
    static inline const std::string GAMERENWUSBGPATH = "/web/resources/images/RenWuSImg";
    static inline const std::string gameRenWuSBgFolderName = "RenWuSImg";
    static inline const std::string PRESENTSIMGPATH = "/web/resources/images/ZadoPresentSImg";
    static inline const std::string presentSImgFolderName = "ZadoPresentSImg";
    // Ends in the file-name prefix "present": the gift id follows with no "/".
    static inline const std::string PRESENTMCPATH =
        "/web/resources/images/MobileZadoGamePresent/present";
    static inline const std::string presentMcFolderName = "MobileZadoGamePresent";
    static inline const std::string MOFAMCPATH = "/web/resources/images/MobileZadoBiaoQingMC/";
    static inline const std::string MoFaMcFolderName = "MobileZadoBiaoQingMC";

    // The pet beside the figure in the lobby (13 higher beside any body model but 0).
    static constexpr int PET_SCALE_VALUE_LOBBY = 2;
    static constexpr int LOBBY_NAN_PET_LX = 110;
    static constexpr int LOBBY_NAN_PET_LY = 562;
    static constexpr int PET_MOTION_TYPE_PORTRAIT = 0;
    static constexpr int PET_MOTION_TYPE_FIGURE = 1;
    static constexpr int PET_PORTRAIT_MOTION_NUMBER_STATIC = 0;
    static constexpr int PET_PORTRAIT_MOTION_NUMBER_SHOUT = 1;
    static constexpr int PET_FIGURE_MOTION_NUMBER_STATIC = 0;
    static constexpr int PET_FIGURE_MOTION_NUMBER_WAIT = 2;

    // Figure backgrounds being reworked, in ascending order, and the id drawn in their place.
    static const std::array<int, 594> bgIdArr;
    static constexpr int REGULAR_BGID = -2;

    static inline int OPEN_TEXT = 1;
    static inline double SIZE_NUM = 1;

    // Game identification sent to the web service.
    static inline const std::string GameType = "zado";
    static inline const std::string GAME_ID_ZADO = "Zado";

    // Table classes of the voice rooms; they overlap.
    static constexpr std::array<int, 30> TABLE_ID_NOVICE_ARR = {
        4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
        19, 20, 21, 22, 23, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47};
    static constexpr std::array<int, 4> TABLE_ID_NORMAL_ARR = {34, 35, 36, 37};
    static constexpr std::array<int, 12> TABLE_ID_VERSION3_ARR = {38, 39, 40, 41, 42, 43,
                                                                  44, 45, 46, 47, 48, 49};
    static constexpr std::array<int, 10> TABLE_ID_VOICEREST_ARR = {50, 51, 52, 53, 54,
                                                                   55, 56, 57, 58, 59};
    static constexpr std::array<int, 2> TABLE_ID_AVOIDKICK_ARR = {60, 61};
    static constexpr std::array<int, 4> TABLE_ID_KSONG_ARR = {62, 63, 64, 65};
    static constexpr std::array<int, 1> TABLE_ID_MARRY_ARR = {66};
    static constexpr std::array<int, 10> TABLE_ID_PASSWORD_ARR = {67, 68, 69, 70, 71,
                                                                  72, 73, 74, 75, 76};
    static constexpr std::array<int, 12> TABLE_ID_VERSION4_ARR = {77, 78, 79, 80, 81, 82,
                                                                  83, 84, 85, 86, 87, 88};
    static constexpr std::array<int, 12> TABLE_ID_VERSION7_ARR = {89, 90, 91, 92, 93, 94,
                                                                  95, 96, 97, 98, 99, 100};
    // -1 is no table id: no voice table is a moon table.
    static constexpr std::array<int, 1> TABLE_ID_MOON_ARR = {-1};
    static constexpr std::array<int, 8> TABLE_ID_SUN_ARR = {34, 35, 36, 37, 46, 47, 48, 49};

    // The root view's scale on the device.
    struct RootScale {
        double horizontal = 1;
        double vertical = 1;
    };
    // Classifies the device's screen of width x height pixels on the "mobile" client type and
    // sets SCREEN_TYPE with its two factors; records the resolution whatever the client type.
    // Gives the root's scale on "mobile", nothing on other client types.
    static std::optional<RootScale> initScreen(int width, int height);

    // The occupancy meter's step (0 to 6) for a room's player count.
    static int onlineCountStep(int playerCount);
    // Pages of ITEM_MAX_COUNT items, the last one possibly partly filled.
    static int pageCount(int itemCount);
    // The background to download for a figure: nothing without a content server or for a
    // negative id, REGULAR_BGID for a reworked one, else the id itself.
    static std::optional<int> backgroundIdToFetch(const std::string& cdnUrl, int bgId);
    static bool isReworkedBackground(int bgId);

    static bool isNoviceTable(int tableId);
    static bool isNormalTable(int tableId);
    static bool isVersion3Table(int tableId);
    static bool isVoiceRestTable(int tableId);
    static bool isAvoidKickTable(int tableId);
    static bool isKSongTable(int tableId);
    static bool isMarryTable(int tableId);
    static bool isPasswordTable(int tableId);
    static bool isVersion4Table(int tableId);
    static bool isVersion7Table(int tableId);
    static bool isMoonTable(int tableId);
    static bool isSunTable(int tableId);

    // The table's display name, "" for an id without one; the request key and the room id play
    // no part.
    static std::string getTableText(const std::string& requestURL, int gameRoomId, int tableId);
    // The table whose display name carries the typed room number, 0 when none does.
    static int getTableId(int roomNumber);

    // Restores the run-time fields and empties the family registry (for tests).
    static void reset();
};

}  // namespace zado::util
