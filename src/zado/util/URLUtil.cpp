#include "zado/util/URLUtil.h"

#include "zado/util/StaticReset.h"

namespace zado::util {

bool URLUtil::openWindow(const std::string& url, const std::string& /*window*/,
                         const std::string& /*features*/) {
    return browser_ != nullptr && browser_->open(url);
}

// Back to the start-up state between tests.
const util::StaticReset::Registration kBrowserReset{[] { URLUtil::setBrowser(nullptr); }};

}  // namespace zado::util
