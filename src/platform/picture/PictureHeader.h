#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

// The only formats the content server serves; anything else is refused unread.
enum class PictureFormat { Png, Jpeg };

// The format and size that a picture file declares in its header, read without decoding a
// pixel, so that a picture too large to hold can be refused before it costs any memory.
struct PictureHeader {
    // No art of the client and no photo of the content server comes near either limit; a
    // header declaring more is a picture bomb, refused before a pixel is decoded. The side
    // limit keeps cairo's coordinates exact; the pixel limit caps one decode at 16 MiB of ARGB.
    static constexpr int kMaxSide = 8192;
    static constexpr int64_t kMaxPixels = int64_t{4} << 20;

    PictureFormat format = PictureFormat::Png;
    int width = 0;
    int height = 0;

    // nullopt, with the reason in whyRefused, for bytes that are no PNG or JPEG, whose header
    // is cut short or malformed, or that declare an empty size or one above the limits.
    static std::optional<PictureHeader> read(std::span<const uint8_t> bytes,
                                             std::string& whyRefused);
};

}  // namespace platform
