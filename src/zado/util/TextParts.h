#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace zado::util {

// A text cut at every separator, read by position; a position past the end is the empty text.
// The parts point into the text, which must outlive them.
class TextParts {
public:
    TextParts(std::string_view text, char separator);

    std::string_view at(std::size_t position) const;
    std::size_t size() const { return parts_.size(); }
    const std::vector<std::string_view>& all() const { return parts_; }

private:
    std::vector<std::string_view> parts_;
};

}  // namespace zado::util
