#pragma once

#include <string>
#include <string_view>

namespace zado::socketdata {

// The pop-up texts of `ServerTanChuMess` that the client acts on, compared whole.
class PopUpText {
public:
    enum class Kind {
        Other,
        PutOutByRedDiamond,
        PutOutByPlayers,
        VotedOutOfTable,
        CheckRecorded,
        ZadoRecorded,
        VoteRecorded,
        ExposureRecorded,
        SnipeRecorded,
        InjectionRecorded,
        GiftLacksBeans,
        GiftReceiverLeft,
        GameAlreadyStarted,
        LastKillerCannotExpose,
        TooFewToExpose,
    };

    static Kind classify(std::string_view text);
    // The lobby shows these whatever screen is open; the others go to the table engine.
    static bool shownByLobby(Kind kind);
    // What is shown: the text unchanged, but for the two self-exposure refusals, which name the
    // role the way the table does; empty for a text the client does not act on.
    static std::string shownText(std::string_view text);
};

}  // namespace zado::socketdata
