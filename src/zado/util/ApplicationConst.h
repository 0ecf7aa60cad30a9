#pragma once

#include <string>

namespace zado::util {

// Process-wide settings of the game module. The host writes the edition values before the first
// screen is built; every other subsystem reads them directly.
class ApplicationConst {
public:
    // Protocol version of the game-socket login.
    static inline const std::string VERSION = "1.00";
    static inline std::string GAMENAME = "Zado";
    // The web login reply's downVersion must equal this text.
    static inline std::string GAMEVERSION = "1.20";
    // "android" or "mobile" (the stand-alone iOS start).
    static inline std::string CLIENTTYPE = "android";

    // Game types under which the per-room server configuration lists the two variants.
    static inline const std::string KILLGAME = "ZadoGameMobile";
    static inline const std::string KILLGAMETEXT = "ZadoGameTextMobile";

    // The member named X holds the vertical factor (screen height / 1280) and the one named Y
    // the horizontal factor (screen width / 720); readers rely on this crossing.
    static inline double GameScaleX = 1;
    static inline double GameScaleY = 1;

    static inline const std::string DeviceType = "android";
    // "Zado" selects the first login background; any other value the second.
    static inline std::string GAMETYPE;
    // Channel edition key: empty or "quorvpay" for the own-account editions, "ostrel", "palvex",
    // "fenwassvs", "rundo" or "jy" for the channel editions.
    static inline std::string SDK_PLATFORM_TYPE;
    // Variant entered: "yuyin" (voice), "text", or empty while no room is chosen. Written only
    // by the room choice; read through TableVariant.
    static inline std::string ENTER_ZADO_TYPE;
    // Variant whose leaderboards are requested while ENTER_ZADO_TYPE is empty.
    static inline std::string SHOW_INFO_URL = "yuyin";

    // Restores every variable member to its built-in default (for tests).
    static void reset();
};

}  // namespace zado::util
