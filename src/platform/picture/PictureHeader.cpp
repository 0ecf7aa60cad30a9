/*
 * Finds a picture's format and size from its leading bytes alone. The signature picks the parser:
 * a PNG has its size at fixed offsets, while a JPEG is walked segment by segment until a frame
 * header turns up. Both parsers end in the same size check, so one set of limits holds for both
 * formats. Each refusal writes its reason and returns nullopt.
 */
#include "platform/picture/PictureHeader.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {
constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The caller must have checked that four bytes are there. They are widened before shifting, so a
// high first byte cannot overflow a signed int; 00 00 02 80 reads as 640.
uint32_t bigEndian32(std::span<const uint8_t> bytes, std::size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
           (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]};
}

uint16_t bigEndian16(std::span<const uint8_t> bytes, std::size_t at) {
    return static_cast<uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

std::optional<PictureHeader> refuse(std::string& whyRefused, std::string reason) {
    whyRefused = std::move(reason);
    return std::nullopt;
}

// The side check keeps both values within int for the casts at the end. The pixel limit is 4194304
// and inclusive: 8192 by 512 meets it exactly and passes, 8192 by 513 is refused.
std::optional<PictureHeader> sized(PictureFormat format, uint32_t width, uint32_t height,
                                   std::string& whyRefused) {
    if (width == 0 || height == 0) {
        return refuse(whyRefused, "the picture declares an empty size");
    }
    if (width > PictureHeader::kMaxSide || height > PictureHeader::kMaxSide) {
        return refuse(whyRefused, "the picture declares a side above the limit of " +
                                      std::to_string(PictureHeader::kMaxSide));
    }
    if (uint64_t{width} * height > PictureHeader::kMaxPixels) {
        return refuse(whyRefused, "the picture declares more pixels than the limit of " +
                                      std::to_string(PictureHeader::kMaxPixels));
    }
    return PictureHeader{format, static_cast<int>(width), static_cast<int>(height)};
}

bool startsWithPngSignature(std::span<const uint8_t> bytes) {
    // The size is tested first, as std::equal would otherwise read past the end of short input.
    return bytes.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

std::optional<PictureHeader> readPng(std::span<const uint8_t> bytes, std::string& whyRefused) {
    // The signature, then the IHDR chunk's length and type, then its width and height.
    constexpr std::size_t kChunkType = 12;
    constexpr std::size_t kWidth = 16;
    constexpr std::size_t kHeaderEnd = 24;
    if (bytes.size() < kHeaderEnd) {
        return refuse(whyRefused, "the PNG header is cut short");
    }
    // The size is read from fixed offsets, which hold only when IHDR is the first chunk.
    if (bytes[kChunkType] != 'I' || bytes[kChunkType + 1] != 'H' || bytes[kChunkType + 2] != 'D' ||
        bytes[kChunkType + 3] != 'R') {
        return refuse(whyRefused, "the PNG does not start with its IHDR chunk");
    }
    return sized(PictureFormat::Png, bigEndian32(bytes, kWidth), bigEndian32(bytes, kWidth + 4),
                 whyRefused);
}

bool isFrameHeader(uint8_t marker) {
    // SOF0..SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

bool standsAlone(uint8_t marker) {
    // TEM and the restart markers carry no length.
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
}

// Expects bytes that begin with the SOI marker. Each round moves at forward, so the walk ends at a
// frame header, a refusal or the end of the bytes.
std::optional<PictureHeader> readJpeg(std::span<const uint8_t> bytes, std::string& whyRefused) {
    std::size_t at = 2;  // past SOI
    while (true) {
        if (at >= bytes.size()) {
            return refuse(whyRefused, "the JPEG ends before its frame header");
        }
        if (bytes[at] != 0xff) {
            return refuse(whyRefused, "the JPEG has bytes between its segments");
        }
        while (at < bytes.size() && bytes[at] == 0xff) {
            ++at;  // fill bytes
        }
        if (at >= bytes.size()) {
            return refuse(whyRefused, "the JPEG ends before its frame header");
        }
        const uint8_t marker = bytes[at++];
        // The next marker follows at once, with no length to skip.
        if (standsAlone(marker)) {
            continue;
        }
        // Another SOI, the end of the image, the start of scan data or a stuffed zero: no size can
        // be read from here on.
        if (marker == 0xd8 || marker == 0xd9 || marker == 0xda || marker == 0x00) {
            return refuse(whyRefused, "the JPEG has no frame header before its data");
        }
        if (at + 2 > bytes.size()) {
            return refuse(whyRefused, "the JPEG header is cut short");
        }
        const std::size_t length = bigEndian16(bytes, at);
        // The length counts its own two bytes, so a smaller one is malformed and 0 would not move
        // the walk at all.
        if (length < 2) {
            return refuse(whyRefused, "the JPEG has a segment of impossible length");
        }
        if (isFrameHeader(marker)) {
            // Length, sample precision, then height and width.
            if (length < 7 || at + 7 > bytes.size()) {
                return refuse(whyRefused, "the JPEG frame header is cut short");
            }
            // Height comes before width in the frame header, hence the larger offset for the
            // width.
            return sized(PictureFormat::Jpeg, bigEndian16(bytes, at + 5),
                         bigEndian16(bytes, at + 3), whyRefused);
        }
        // Lands on the next marker: a segment whose length field is at 4 and reads 16 leads to 20.
        // A length that runs past the end is caught at the top of the loop.
        at += length;
    }
}
}  // namespace

std::optional<PictureHeader> PictureHeader::read(std::span<const uint8_t> bytes,
                                                 std::string& whyRefused) {
    if (startsWithPngSignature(bytes)) {
        return readPng(bytes, whyRefused);
    }
    if (bytes.size() >= 2 && bytes[0] == 0xff && bytes[1] == 0xd8) {
        return readJpeg(bytes, whyRefused);
    }
    return refuse(whyRefused, "the bytes are neither a PNG nor a JPEG picture");
}

}  // namespace platform
