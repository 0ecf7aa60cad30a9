#pragma once

#include <string_view>
#include <vector>

namespace platform {

// The set of characters an input field accepts, written as a list of characters and ranges
// ("0-9", "a-zA-Z_"); a "^" excludes what follows it ("^<>" accepts all but < and >), a
// backslash takes the next character literally ("\\-", "\\^", "\\\\").
class CharacterRestriction {
public:
    explicit CharacterRestriction(std::string_view pattern);
    bool allows(char32_t c) const;

private:
    struct Range {
        char32_t first;
        char32_t last;
        bool include;
    };
    bool allowByDefault_ = false;
    std::vector<Range> ranges_;
};

}  // namespace platform
