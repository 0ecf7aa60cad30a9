#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zado::socketdata {

// The address of a picture that the server names (`SSayPic` and the like): a path under the
// content server, or a whole address.
class PictureAddress {
public:
    // Nothing for an empty path (the default background shows); an address with the scheme
    // "http:" or "https:" unchanged; any other path after the content server's address.
    static std::optional<std::string> resolve(std::string_view contentServer,
                                              std::string_view path);
};

}  // namespace zado::socketdata
