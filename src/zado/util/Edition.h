#pragma once

#include <string_view>

namespace zado::util {

// The edition of the game module, read from its key (ApplicationConst::SDK_PLATFORM_TYPE) into
// one row of a table of what the edition does differently. Code asks the row, never the key.
class Edition {
public:
    enum class Id { OwnAccount, OtherKey, Ostrel, Palvex, Fenwa, Rundo, Jy };
    // The buttons of the channel login screen.
    enum class LoginButtons { Login, KiboAndSorna, Fenwa };

    struct Traits {
        Id id;
        // Logs in through a channel utility, with the channel login screen off the "mobile"
        // client type.
        bool channel;
        // The remembered name and password and the remember toggle are handled.
        bool remembersAccount;
        LoginButtons loginButtons;
        // After the service info the utility checks for the game account.
        bool checksAccount;
        // A new channel login while logged in ends the old session first.
        bool endsSessionOnNewLogin;
        // The occupancy and the room counts come from the Palvex list.
        bool palvexOccupancy;
        // A version mismatch offers the download address.
        bool offersDownloadLink;
    };

    // The row of a key; any key of no edition is an own-account edition that remembers nothing.
    static const Traits& of(std::string_view key);
    // The row of the key that the host handed in.
    static const Traits& current();
};

}  // namespace zado::util
