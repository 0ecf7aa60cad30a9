#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zado::socketdata {

// The address of a picture that the server or a peer names (`SSayPic`, a seat's big picture):
// a path under the content server, or a whole address. Anything else would let a peer point
// the client at another host or out of the content server's tree, so it is refused.
class PictureAddress {
public:
    // Nothing for an empty path (the default background shows) and for a refused one; an
    // address with the scheme "http:" or "https:" and a host unchanged; a path under the
    // content server after the content server's address.
    static std::optional<std::string> resolve(std::string_view contentServer,
                                              std::string_view path);
};

}  // namespace zado::socketdata
