#pragma once

#include <functional>
#include <memory>

#include "platform/picture/PictureCache.h"
#include "platform/picture/PictureSource.h"

namespace platform {

// A picture of a known size painted the first time it is shown, then shared for as long as a
// view or the cache holds it; asked for after both let go, it is painted again. The painter
// must give the same pixels every time. Without a cache only the views showing it hold it.
class CachedPictureSource : public PictureSource {
public:
    using Paint = std::function<std::shared_ptr<const Picture>()>;

    CachedPictureSource(std::shared_ptr<PictureCache> cache, int width, int height, Paint paint);

    int width() const override { return width_; }
    int height() const override { return height_; }
    std::shared_ptr<const Picture> picture() const override;

private:
    std::shared_ptr<PictureCache> cache_;
    int width_;
    int height_;
    Paint paint_;
    mutable std::weak_ptr<const Picture> painted_;
};

}  // namespace platform
