#pragma once

#include <memory>

namespace platform {

class Picture;

// Something a bitmap can show: its size is known up front, its pixels only when asked for,
// so that a picture costs memory only while it is shown.
class PictureSource {
public:
    virtual ~PictureSource() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // The pixels, painted or decoded now when nobody holds them any more.
    virtual std::shared_ptr<const Picture> picture() const = 0;

    // A drawing that keeps its shapes only when painted at the size it is shown (a painted
    // background stretched apart on each axis keeps a round moon): a bitmap asks it for pixels
    // of the device size it covers, and asks again only when that size changes.
    virtual bool paintsAtShownSize() const { return false; }
    virtual std::shared_ptr<const Picture> pictureAt(int /*deviceWidth*/,
                                                     int /*deviceHeight*/) const {
        return picture();
    }
};

}  // namespace platform
