#include "zado/util/URLUtil.h"

namespace zado::util {

bool URLUtil::openWindow(const std::string& url, const std::string& /*window*/,
                         const std::string& /*features*/) {
    return browser_ != nullptr && browser_->open(url);
}

}  // namespace zado::util
