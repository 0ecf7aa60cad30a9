#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zado::main {

// The rules that a registration passes before it is sent, in their order.
class RegistrationCheck {
public:
    // What the form holds, as typed.
    struct Input {
        std::string userName;
        std::string passWord;
        std::string passWordCheck;
        std::string realName;
        std::string cardNum;
    };

    static constexpr std::size_t kMaxNameUnits = 12;
    static constexpr std::size_t kMinPasswordUnits = 6;
    static constexpr std::size_t kMaxPasswordUnits = 16;

    // The prompt of the first rule the input breaks; nullopt when it may be sent. The legal
    // name and the ID card number are asked only of the "android" client type. Lengths and
    // emptiness are judged on the text the request will carry.
    static std::optional<std::string> firstBrokenRule(const Input& input,
                                                      std::string_view clientType);

    // Length of a name: UTF-16 units, those above 0xFF counting twice.
    static std::size_t nameWidth(std::string_view utf8);
    static std::size_t utf16Length(std::string_view utf8);
};

}  // namespace zado::main
