#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zado::util {

// The number conversions that the server's texts go through. Every value from the server is a
// text; a text that holds no number reads as 0 where a whole number or an amount is stored.
class NumberText {
public:
    // The standard text-to-number conversion of the whole text: blanks around it (white space,
    // the no-break and the ideographic space), then an optional sign with decimal digits, an
    // optional fraction and an optional exponent, or "0x" with hexadecimal digits, or Infinity
    // with an optional sign. Only blanks read as 0; anything else is NaN.
    static double toNumber(std::string_view text);

    // toNumber, with NaN and the infinities read as 0: for amounts stored from the server.
    static double toReal(std::string_view text);

    // A number truncated toward zero and wrapped into 32 bits; NaN and the infinities give 0.
    static int32_t toInt32(double number);

    // toNumber then toInt32: a whole number as the server's records store it.
    static int32_t toWhole(std::string_view text) { return toInt32(toNumber(text)); }

    // The leading decimal digits (after white space and an optional sign), 0 when there are
    // none, wrapped into 32 bits: "12abc" is 12, "abc" is 0.
    static int32_t leadingInt(std::string_view text);

    // A count or amount as the player reads it: plain decimal digits, no exponent, no grouping,
    // a fraction only when the number has one ("100000", "12.5"); NaN and the infinities show
    // as "0".
    static std::string plainDecimal(double number);
};

}  // namespace zado::util
