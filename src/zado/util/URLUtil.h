#pragma once

#include <string>

#include "platform/browser/Browser.h"

namespace zado::util {

// Opens pages in the system browser. Until a browser is handed over nothing opens.
class URLUtil {
public:
    static void setBrowser(platform::Browser* browser) { browser_ = browser; }

    // The window name and features are accepted for the callers' sake; the system browser
    // has no named windows. Returns whether the page was handed to the browser.
    static bool openWindow(const std::string& url, const std::string& window = "_blank",
                           const std::string& features = "");

private:
    static inline platform::Browser* browser_ = nullptr;
};

}  // namespace zado::util
