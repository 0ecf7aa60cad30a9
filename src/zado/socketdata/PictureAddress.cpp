#include "zado/socketdata/PictureAddress.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace zado::socketdata {
namespace {

// White space, control characters and the backslash, which some readers take for a slash.
bool hasUnsafeCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f || c == '\\';
    });
}

// A ".." segment of the path part, also when its dots are written as "%2e".
bool climbsOut(std::string_view path) {
    const std::string_view pathPart = path.substr(0, path.find_first_of("?#"));
    std::size_t start = 0;
    while (start <= pathPart.size()) {
        const std::size_t end = std::min(pathPart.find('/', start), pathPart.size());
        std::string segment(pathPart.substr(start, end - start));
        std::transform(segment.begin(), segment.end(), segment.begin(), [](char c) {
            return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        });
        if (segment == ".." || segment == "%2e." || segment == ".%2e" || segment == "%2e%2e") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

std::optional<std::string_view> schemeRest(std::string_view address) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (address.starts_with(scheme)) {
            return address.substr(scheme.size());
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PictureAddress::resolve(std::string_view contentServer,
                                                   std::string_view path) {
    if (path.empty() || hasUnsafeCharacter(path)) {
        return std::nullopt;
    }
    if (const auto rest = schemeRest(path)) {
        const bool hasHost = !rest->empty() && rest->front() != '/';
        return hasHost ? std::optional<std::string>(path) : std::nullopt;
    }
    // A path joined to the address must stay inside its path part: it starts a new segment,
    // is no address of another host ("//host"), names no scheme and climbs out of no folder.
    const bool startsSegment = path.front() == '/' || contentServer.ends_with('/');
    const std::size_t firstSlash = path.find('/');
    const std::string_view head = path.substr(0, firstSlash);
    if (!startsSegment || path.starts_with("//") || head.find(':') != std::string_view::npos ||
        climbsOut(path)) {
        return std::nullopt;
    }
    return std::string(contentServer) + std::string(path);
}

}  // namespace zado::socketdata
