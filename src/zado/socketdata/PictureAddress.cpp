#include "zado/socketdata/PictureAddress.h"

namespace zado::socketdata {

std::optional<std::string> PictureAddress::resolve(std::string_view contentServer,
                                                   std::string_view path) {
    if (path.empty()) {
        return std::nullopt;
    }
    if (path.starts_with("http:") || path.starts_with("https:")) {
        return std::string(path);
    }
    return std::string(contentServer) + std::string(path);
}

}  // namespace zado::socketdata
