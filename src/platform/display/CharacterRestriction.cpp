/*
 * Parses the pattern into an ordered list of including and excluding ranges, which allows()
 * replays over a starting answer.
 */
#include "platform/display/CharacterRestriction.h"

#include "platform/display/Utf8.h"

namespace platform {

CharacterRestriction::CharacterRestriction(std::string_view pattern) {
    const std::vector<char32_t> chars = Utf8::decode(pattern);
    bool include = true;
    allowByDefault_ = !chars.empty() && chars.front() == U'^';
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c == U'^') {
            include = !include;
            continue;
        }
        if (c == U'\\' && i + 1 < chars.size()) {
            c = chars[++i];
        }
        char32_t last = c;
        // A range needs a character after its dash, so in "a-" both characters stand for
        // themselves.
        if (i + 2 < chars.size() && chars[i + 1] == U'-') {
            i += 2;
            last = chars[i];
            if (last == U'\\' && i + 1 < chars.size()) {
                last = chars[++i];
            }
        }
        if (last < c) {
            std::swap(c, last);
        }
        ranges_.push_back({c, last, include});
    }
}

bool CharacterRestriction::allows(char32_t c) const {
    bool allowed = allowByDefault_;
    // No early exit, because the last matching range decides: with "a-z^m", the letter m is
    // accepted by the first range and then refused by the second.
    for (const Range& range : ranges_) {
        if (c >= range.first && c <= range.last) {
            allowed = range.include;
        }
    }
    return allowed;
}

}  // namespace platform
