#pragma once

#include <string>

namespace common::util {

// Types of the events that the Fenwa utility raises; the shell handles the initialisation,
// session-invalid and game-exit events.
class FenwaSdkDefinitionEventName {
public:
    static inline const std::string INIT_COMPLETE = "init_complete_event";
    static inline const std::string lOGIN_COMPLETE = "login_complete_event";
    static inline const std::string LOGOUT_COMPLETE_EVENT = "logout_complete_event";
    static inline const std::string CHANGE_ACCOUNT_COMPLETE_EVENT = "change_account_complete_event";
    static inline const std::string SESSION_INVALID_EVENT = "session_invalid_event";
    static inline const std::string WELCOME_COMPLETE_EVENT = "welcome_complete_event";
    static inline const std::string LOGIN_USER_AUTHENTICATE_STATE_EVENT =
        "login_user_authenticate_state_event";
    static inline const std::string GAME_EXIT_EVENT = "game_exit_event";
};

}  // namespace common::util
