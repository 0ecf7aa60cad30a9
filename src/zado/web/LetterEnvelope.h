#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zado::web {

// The body of the family and forum requests: "<r><i>", one field per value, "</i></r>", with
// no declaration and no white space between the elements. The fields are named "a", "b", ...
// in the order the values are added, and each holds its value in a CDATA section, split across
// two sections at every "]]>", so the service reads back exactly the value given (less the
// control characters that XML cannot carry at all).
class LetterEnvelope {
public:
    static constexpr std::size_t kMaxFields = 26;

    LetterEnvelope() = default;
    // The account fields that open most requests: "a" the account name, "b" the password.
    static LetterEnvelope withAccount(std::string_view userName, std::string_view password);

    // Throws std::length_error past the 26th field: no request has that many.
    LetterEnvelope& value(std::string_view text);
    LetterEnvelope& value(std::int64_t number);

    std::string body() const;

private:
    std::string fields_;
    std::size_t count_ = 0;
};

}  // namespace zado::web
