#pragma once

#include <array>
#include <string_view>

namespace zado::util {

// The words that no new account name may contain: insults, family and ancestors, death,
// excrement, sex, violence, two animal words and political terms. A name is refused when any
// word stands anywhere in it, compared exactly, case counting.
class RenameWords {
public:
    static const std::array<std::string_view, 45> kWords;

    static bool containsBannedWord(std::string_view name);
};

}  // namespace zado::util
