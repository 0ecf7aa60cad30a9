#pragma once

#include <string>

namespace common::util {

// Types of the events that the Palvex utility raises; the shell handles only the prompt and
// the account-complete events.
class PalvexSdkDefinitionEventName {
public:
    static inline const std::string lOGIN_COMPLETE = "login_complete_event";
    static inline const std::string LOGOUT_COMPLETE_EVENT = "logout_complete_event";
    static inline const std::string REFRESHLOGIN_COMPLETE_EVENT = "refreshLogin_complete_event";
    static inline const std::string PalvexAppShowPromptMessageEvent =
        "PalvexAppShowPromptMessageEvent";
    static inline const std::string PalvexAppSendHalvorGameHallMobileBexaZadoCompleteEvent =
        "PalvexAppSendHalvorGameHallMobileBexaZadoCompleteEvent";
    static inline const std::string ONRELATION_CALLBACK_EVENT = "onrelation_callback_event";
};

}  // namespace common::util
