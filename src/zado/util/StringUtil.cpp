/*
 * Trims by moving two indexes inward over the view, then copies the rest once.
 */
#include "zado/util/StringUtil.h"

namespace zado::util {

std::string StringUtil::trim(std::string_view text) {
    // The cast keeps UTF-8 bytes above 127, negative where char is signed, from counting as
    // blanks.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

}  // namespace zado::util
