#pragma once

#include <string>

namespace common::util {

// The launcher's settings, beside (and apart from) the game module's zado::util::ApplicationConst:
// the launcher sends its own game name, version and client type and hands them to the game
// module's host interface; the lobby's GPU view holder reads the design size.
class ApplicationConst {
public:
    static inline const std::string GAMENAME = "Zado";
    static inline const std::string GAMEVERSION = "1.14";
    static inline const std::string CLIENTTYPE = "android";
    static constexpr int SCREEN_WIDTH = 720;
    static constexpr int SCREEN_HEIGHT = 1280;
    // Written by the launcher: SCALE_X holds the vertical factor (screen height / 1280) and
    // SCALE_Y the horizontal factor (screen width / 720).
    static inline double SCALE_X = 1;
    static inline double SCALE_Y = 1;

    // Restores the scale factors (for tests).
    static void reset();
};

}  // namespace common::util
