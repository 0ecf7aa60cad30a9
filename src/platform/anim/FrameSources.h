#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/anim/AnimationFile.h"
#include "platform/picture/PictureCache.h"
#include "platform/picture/PictureSource.h"

namespace platform::anim {

// The frame pictures of one read file as sources for bitmaps, shared by every clip built from
// it: each is decoded from its PNG the first time a frame showing it is drawn, kept in the
// bounded cache, and decoded again after the cache let it go. A tinted picture is a source of
// its own, its red, green and blue replaced by the colour and its alpha kept.
class FrameSources {
public:
    FrameSources(std::shared_ptr<const AnimationFile> file, std::shared_ptr<PictureCache> cache);

    const AnimationFile& file() const { return *file_; }
    // rgb as 0xRRGGBB; nullopt for the picture as drawn.
    std::shared_ptr<const PictureSource> source(std::size_t picture,
                                                std::optional<uint32_t> rgb = std::nullopt);

private:
    std::shared_ptr<const PictureSource> make(std::size_t picture, std::optional<uint32_t> rgb);

    std::shared_ptr<const AnimationFile> file_;
    std::shared_ptr<PictureCache> cache_;
    std::map<std::pair<std::size_t, std::optional<uint32_t>>, std::shared_ptr<const PictureSource>>
        sources_;
};

}  // namespace platform::anim
