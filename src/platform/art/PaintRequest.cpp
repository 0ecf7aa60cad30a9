/*
 * Splits a painting's style into words at the colons and turns its frame number into a share of
 * the clip.
 */
#include "platform/art/PaintRequest.h"

namespace platform {

std::vector<std::string_view> PaintRequest::styleWords() const {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    // The end itself counts as a start, so "a:" gives {"a", ""}.
    while (start <= style.size()) {
        const std::size_t end = style.find(':', start);
        words.push_back(style.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return words;
}

std::string_view PaintRequest::styleWord(std::size_t index) const {
    const auto words = styleWords();
    return index < words.size() ? words[index] : std::string_view{};
}

double PaintRequest::progress() const {
    // A single frame counts as finished, which also avoids dividing by zero; frame 3 of 5 gives
    // 0.5.
    return frameCount <= 1 ? 1.0 : static_cast<double>(frame - 1) / (frameCount - 1);
}

}  // namespace platform
