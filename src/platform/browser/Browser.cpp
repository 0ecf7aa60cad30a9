/*
 * Decides from the text alone whether an address may go to a browser: no blanks or control
 * characters, a web scheme in any letter case, and something after it that can begin a host.
 */
#include "platform/browser/Browser.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace platform {

namespace {

// The prefix must be lower case, as only the text is folded.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

}  // namespace

bool Browser::isWebUrl(const std::string& url) {
    const bool controlOrSpace = std::any_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
    if (controlOrSpace) {
        return false;
    }
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsWithIgnoringCase(url, scheme)) {
            const char hostStart = url.size() > scheme.size() ? url[scheme.size()] : '/';
            return hostStart != '/' && hostStart != '?' && hostStart != '#';
        }
    }
    return false;
}

}  // namespace platform
