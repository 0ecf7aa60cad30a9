#pragma once

#include <string>

namespace common::channelevent {

// Types of the login-road events that the channel utilities raise, beside the SDK tables of
// the Palvex and Fenwa utilities.
class ChannelUtilEventName {
public:
    // The channel login succeeded (Ostrel, Fenwa, Rundo, Jy).
    static inline const std::string ShowLonginConnectEvent = "ShowLonginConnectEvent";

    // The game account is known: the shell reads its credentials from the utility.
    static inline const std::string OstrelUserLoginEvent = "OstrelUserLoginEvent";
    static inline const std::string FenwaUserLoginEvent = "FenwaUserLoginEvent";
    static inline const std::string RundoUserLoginEvent = "RundoUserLoginEvent";
    static inline const std::string JyUserLoginEvent = "JyUserLoginEvent";

    static inline const std::string OstrelUserLoginFaildEvent = "OstrelUserLoginFaildEvent";
    static inline const std::string FenwaUserLoginFaildEvent = "FenwaUserLoginFaildEvent";
    static inline const std::string RundoUserLoginFaildEvent = "RundoUserLoginFaildEvent";
    static inline const std::string JyUserLoginFaildEvent = "JyUserLoginFaildEvent";

    // The channel account has no game account yet: the nickname form is wanted.
    static inline const std::string ShowOstrelZhuceUIEvent = "ShowOstrelZhuceUIEvent";
    static inline const std::string ShowFenwaZhuceUIEvent = "ShowFenwaZhuceUIEvent";
    static inline const std::string ShowRundoZhuceUIEvent = "ShowRundoZhuceUIEvent";
    static inline const std::string ShowJyZhuceUIEvent = "ShowJyZhuceUIEvent";
    static inline const std::string ShowPalvexZhuceUIEvent = "ShowPalvexZhuceUIEvent";

    static inline const std::string PalvexLoginSuccessEvent = "PalvexLoginSuccessEvent";
    static inline const std::string PalvexQuitEvent = "PalvexQuitEvent";
    static inline const std::string OstrelQuitEvent = "OstrelQuitEvent";
    static inline const std::string ChangeAccountEvent = "ChangeAccountEvent";
};

}  // namespace common::channelevent
