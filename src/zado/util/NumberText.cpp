#include "zado/util/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace zado::util {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

double NumberText::toNumber(std::string_view text) {
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    text = trimmed(text);
    if (text.empty()) {
        return 0;
    }
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan"; only digit forms are numbers here.
    if (text.empty() || !(isDigit(text.front()) || text.front() == '.')) {
        return notANumber;
    }
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    bool parsed = error == std::errc() || error == std::errc::result_out_of_range;
    if (!parsed || end != text.data() + text.size()) {
        return notANumber;
    }
    if (error == std::errc::result_out_of_range) {
        // Out of range is too small only behind a negative exponent; otherwise too large.
        size_t exponent = text.find_first_of("eE");
        bool tooSmall = exponent != std::string_view::npos && text[exponent + 1] == '-';
        value = tooSmall ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

double NumberText::toReal(std::string_view text) {
    double value = toNumber(text);
    return std::isfinite(value) ? value : 0;
}

int32_t NumberText::toInt32(double number) {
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
    double value = 0;
    for (char c : text) {
        if (!isDigit(c)) {
            break;
        }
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
