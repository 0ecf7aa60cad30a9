/*
 * Rewrites carriage returns as newlines in a single pass: "a\r\nb\rc" becomes "a\nb\nc".
 */
#include "platform/display/LineBreaks.h"

namespace platform {

std::string LineBreaks::normalize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            // Skips the "\n" of a pair, which would otherwise count twice.
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace platform
