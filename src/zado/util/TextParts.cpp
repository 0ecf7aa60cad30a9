/*
 * Cuts a text in one pass into views that share its storage.
 */
#include "zado/util/TextParts.h"

namespace zado::util {

TextParts::TextParts(std::string_view text, char separator) {
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // Without a further separator substr clamps the huge length to the rest; an empty text
        // gives one empty part.
        parts_.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
}

std::string_view TextParts::at(std::size_t position) const {
    return position < parts_.size() ? parts_[position] : std::string_view{};
}

}  // namespace zado::util
