#include "zado/util/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace zado::util {

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The blanks a number may stand between: white space, the no-break and the ideographic space.
std::size_t blankAt(std::string_view text, std::size_t at, bool backwards) {
    // Every blank starts and ends with a control, a space or a byte above 0x7F, so a printable
    // ASCII character there, which nearly every number has, settles it at once.
    if (at == (backwards ? 0 : text.size())) {
        return 0;
    }
    const auto edge = static_cast<unsigned char>(backwards ? text[at - 1] : text[at]);
    if (edge > ' ' && edge < 0x80) {
        return 0;
    }
    constexpr std::array<std::string_view, 8> blanks = {" ",  "\t", "\n",       "\r",
                                                        "\v", "\f", "\xC2\xA0", "\xE3\x80\x80"};
    for (const std::string_view blank : blanks) {
        const bool found =
            backwards ? text.substr(0, at).ends_with(blank) : text.substr(at).starts_with(blank);
        if (found) {
            return blank.size();
        }
    }
    return 0;
}

std::string_view withoutBlanks(std::string_view text) {
    while (const std::size_t size = blankAt(text, 0, false)) {
        text.remove_prefix(size);
    }
    while (const std::size_t size = blankAt(text, text.size(), true)) {
        text.remove_suffix(size);
    }
    return text;
}

// Digits, an optional fraction and an optional exponent, with at least one digit before it.
bool isDecimal(std::string_view text) {
    std::size_t at = 0;
    std::size_t digits = 0;
    while (at < text.size() && isDigit(text[at])) {
        ++at;
        ++digits;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && isDigit(text[at])) {
            ++at;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        const std::size_t exponentStart = at;
        while (at < text.size() && isDigit(text[at])) {
            ++at;
        }
        if (at == exponentStart) {
            return false;
        }
    }
    return at == text.size();
}

double hexadecimalValue(std::string_view digits) {
    if (digits.empty()) {
        return kNotANumber;
    }
    double value = 0;
    for (const char c : digits) {
        int digit = 0;
        if (isDigit(c)) {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return kNotANumber;
        }
        value = value * 16 + digit;
    }
    return value;
}

// Up to fifteen digits and nothing else, whose value a double holds exactly: the common ids,
// counts and seats, read without the general conversion.
std::optional<std::int64_t> shortDigits(std::string_view text) {
    constexpr std::size_t kExactDigits = 15;
    if (text.empty() || text.size() > kExactDigits) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// A text that isDecimal takes; one too large for a double is infinite, one too small is 0.
double decimalValue(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Out of range is too small only behind a negative exponent; otherwise too large.
        const std::size_t exponent = text.find_first_of("eE");
        const bool tooSmall = exponent != std::string_view::npos && text[exponent + 1] == '-';
        return tooSmall ? 0.0 : kInfinity;
    }
    return value;
}

}  // namespace

double NumberText::toNumber(std::string_view text) {
    text = withoutBlanks(text);
    if (text.empty()) {
        return 0;
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        return hexadecimalValue(text.substr(2));
    }
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    double value = kNotANumber;
    if (const std::optional<std::int64_t> whole = shortDigits(text)) {
        value = static_cast<double>(*whole);
    } else if (text == "Infinity") {
        value = kInfinity;
    } else if (isDecimal(text)) {
        value = decimalValue(text);
    }
    return negative ? -value : value;
}

double NumberText::toReal(std::string_view text) {
    double value = toNumber(text);
    return std::isfinite(value) ? value : 0;
}

int32_t NumberText::toInt32(double number) {
    // Inside the 32-bit range truncation alone gives the wrapped value.
    if (number > -2147483649.0 && number < 2147483648.0) {
        return static_cast<int32_t>(number);
    }
    if (!std::isfinite(number)) {
        return 0;
    }
    double truncated = std::trunc(number);
    double wrapped = std::fmod(truncated, 4294967296.0);
    if (wrapped < 0) {
        wrapped += 4294967296.0;
    }
    auto bits = static_cast<uint32_t>(wrapped);
    return static_cast<int32_t>(bits);
}

int32_t NumberText::leadingInt(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::size_t digits = 0;
    while (digits < text.size() && isDigit(text[digits])) {
        ++digits;
    }
    // Nine digits always fit in 32 bits; longer runs wrap as their value in a double does.
    constexpr std::size_t kSafeDigits = 9;
    if (digits <= kSafeDigits) {
        int32_t value = 0;
        for (const char c : text.substr(0, digits)) {
            value = value * 10 + (c - '0');
        }
        return negative ? -value : value;
    }
    double value = 0;
    for (const char c : text.substr(0, digits)) {
        value = value * 10 + (c - '0');
    }
    return toInt32(negative ? -value : value);
}

std::string NumberText::plainDecimal(double number) {
    if (!std::isfinite(number) || number == 0) {
        return "0";
    }
    // Fixed notation of the largest double takes 309 digits.
    std::array<char, 400> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number,
                                       std::chars_format::fixed);
    return std::string(digits.data(), written.ptr);
}

}  // namespace zado::util
