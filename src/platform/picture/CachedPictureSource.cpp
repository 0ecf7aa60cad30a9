/*
 * Repaints only when the weak reference has expired, and reports each request to the cache.
 */
#include "platform/picture/CachedPictureSource.h"

#include <utility>

namespace platform {

CachedPictureSource::CachedPictureSource(std::shared_ptr<PictureCache> cache, int width, int height,
                                         Paint paint)
    : cache_(std::move(cache)), width_(width), height_(height), paint_(std::move(paint)) {}

std::shared_ptr<const Picture> CachedPictureSource::picture() const {
    auto picture = painted_.lock();
    if (!picture) {
        picture = paint_();
        painted_ = picture;
    }
    // Reported even when still alive: the cache may have dropped it while a view held it.
    if (cache_) {
        cache_->use(picture);
    }
    return picture;
}

}  // namespace platform
