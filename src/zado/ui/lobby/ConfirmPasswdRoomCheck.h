#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace zado::ui::lobby {

// The rules of password tables: which dialog a table asks for, and what the typed passwords
// lead to, a refusal to prompt or the seat request's password and flag. Lengths count
// characters, not bytes, as the fields do when they cut the typing.
class ConfirmPasswdRoomCheck {
public:
    static constexpr std::size_t kEnterMaxChars = 20;
    static constexpr std::size_t kCreateMinChars = 4;
    static constexpr std::size_t kCreateMaxChars = 16;
    // From this grade on a player opening an empty password table sets its password.
    static constexpr int kCreateGrade = 21;

    static inline const std::string FLAG_ENTER = "enter";
    static inline const std::string FLAG_CREATE = "create";

    struct Refusal {
        std::string prompt;
        friend bool operator==(const Refusal&, const Refusal&) = default;
    };
    struct SeatRequest {
        std::string passwd;
        std::string flg;
        friend bool operator==(const SeatRequest&, const SeatRequest&) = default;
    };
    using Result = std::variant<Refusal, SeatRequest>;

    enum class Road {
        // The seat request with no password and the flag "enter".
        EnterWithoutPasswd,
        CreatePasswd,
        EnterPasswd,
    };

    // The hall's "owner user id,player count" of a table decides: no owner ("-1"), the
    // player's own table or a table open to a low grade or already peopled is entered
    // directly; an empty ownerless ("0") table makes a high-grade player set a password;
    // anyone else's table wants its password. A missing count reads as 0.
    static Road roadFor(std::string_view passwdUidAndRenShu, int ownUid, int grade);

    // The enter-password dialog's OK.
    static Result enter(std::string_view passwd);
    // The set-password dialog's OK: the password and its repetition.
    static Result create(std::string_view passwd, std::string_view repetition);
    // The set-password dialog's cancel enters the table without one.
    static SeatRequest withoutPasswd() { return {"", FLAG_ENTER}; }
};

}  // namespace zado::ui::lobby
