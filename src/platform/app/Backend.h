#pragma once

#include <string>

namespace platform {

class Lifecycle;

// Where the stage is shown: a window, or nothing at all. Both write screenshots at the
// stage's design size, so that a driver sees the same pixels in either.
class Backend {
public:
    virtual ~Backend() = default;
    // Starts showing the stage; from now on the backend reports to lifecycle whether the
    // application is active, and when it is asked to quit.
    virtual void start(Lifecycle& lifecycle) = 0;
    // The screen at scale times its size (at most 1); false when the file cannot be written.
    virtual bool writeScreenshot(const std::string& path, double scale) = 0;
};

}  // namespace platform
