/*
 * A list orders pictures by use and a map finds their nodes; both change together.
 */
#include "platform/picture/PictureCache.h"

#include "platform/picture/Picture.h"

namespace platform {

void PictureCache::use(const std::shared_ptr<const Picture>& picture) {
    if (!picture) {
        return;
    }
    if (const auto found = where_.find(picture.get()); found != where_.end()) {
        // splice moves the node without invalidating the iterator in where_.
        recent_.splice(recent_.begin(), recent_, found->second);
        return;
    }
    const std::size_t bytes = picture->byteSize();
    if (bytes > budget_) {
        return;
    }
    recent_.push_front(picture);
    where_.emplace(picture.get(), recent_.begin());
    kept_ += bytes;
    // The new picture fits the budget alone, so eviction stops before reaching it.
    while (kept_ > budget_) {
        const auto& oldest = recent_.back();
        kept_ -= oldest->byteSize();
        where_.erase(oldest.get());
        recent_.pop_back();
    }
}

}  // namespace platform
