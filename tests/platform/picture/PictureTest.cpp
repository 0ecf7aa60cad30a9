/*
 * Checks picture decoding from both ends: files that must be refused with a telling reason, and
 * real PNG and JPEG data that must come back at its declared size. The header reader is also
 * tested by itself, since it finds the size without decoding any pixels.
 */
#include "platform/picture/Picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CraftedPictures.h"
#include "platform/picture/PictureHeader.h"

namespace {

using platform::Picture;
using platform::PictureFormat;
using platform::PictureHeader;

// Meant for a size below the current one; a larger one would pad with zeros instead of cutting.
crafted::Bytes truncated(crafted::Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// A PNG starts with 8 signature bytes and a 4-byte chunk length, so the first chunk's type sits at
// bytes 12 to 15. The input must have at least 16 bytes.
crafted::Bytes withIhdrTypeReplaced(crafted::Bytes bytes) {
    bytes[12] = 'I';
    bytes[13] = 'D';
    bytes[14] = 'A';
    bytes[15] = 'T';
    return bytes;
}

TEST(PictureTest, RefusesBombsAndStrangersBeforeDecodingWithAClearReason) {
    struct Case {
        const char* what;
        crafted::Bytes bytes;
        // A fragment expected somewhere in the refusal message, not the whole text.
        const char* reason;
    };
    const crafted::Bytes goodPng = crafted::png(4, 4);
    // The sizes separate two limits: 20000 fails on the side alone, while 8000 x 8000 (64,000,000
    // pixels) and 4096 x 4096 (16,777,216) pass the side check and fail on the pixel count.
    // Cutting the PNG to 20 bytes leaves its width but no height. The last two cases have a valid
    // header, so only the decoding itself can refuse them.
    const std::vector<Case> cases = {
        {"a PNG declaring 20000 x 20000", crafted::pngDeclaring(20000, 20000), "side above"},
        {"a PNG declaring 2^31 x 1", crafted::pngDeclaring(0x80000000u, 1), "side above"},
        {"a PNG declaring 8000 x 8000", crafted::pngDeclaring(8000, 8000), "more pixels"},
        {"a JPEG declaring 65500 x 65500", crafted::jpegDeclaring(65500, 65500), "side above"},
        {"a JPEG declaring 4096 x 4096", crafted::jpegDeclaring(4096, 4096), "more pixels"},
        {"a PNG declaring no width", crafted::pngDeclaring(0, 10), "empty size"},
        {"a JPEG declaring no height", crafted::jpegDeclaring(10, 0), "empty size"},
        {"a GIF", crafted::gifDeclaring(20000, 20000), "neither a PNG nor a JPEG"},
        {"an SVG", crafted::text("<svg xmlns='http://www.w3.org/2000/svg' width='9e9'/>"),
         "neither a PNG nor a JPEG"},
        {"a BMP", crafted::Bytes{'B', 'M', 0x36, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0},
         "neither a PNG nor a JPEG"},
        {"nothing", {}, "neither a PNG nor a JPEG"},
        {"a PNG cut inside its IHDR", truncated(goodPng, 20), "cut short"},
        {"a PNG whose first chunk is no IHDR", withIhdrTypeReplaced(goodPng), "IHDR"},
        {"a JPEG cut inside its frame header",
         crafted::Bytes{0xff, 0xd8, 0xff, 0xc0, 0x00, 0x11, 0x08, 0x01}, "cut short"},
        {"a JPEG cut inside a segment length", crafted::Bytes{0xff, 0xd8, 0xff, 0xe0, 0x00},
         "cut short"},
        {"a JPEG whose segment runs past its end",
         crafted::Bytes{0xff, 0xd8, 0xff, 0xe1, 0xff, 0xff, 0x00}, "ends before"},
        {"a JPEG whose data starts before any frame header",
         crafted::Bytes{0xff, 0xd8, 0xff, 0xda, 0x00, 0x02}, "no frame header"},
        {"a JPEG with bytes between segments", crafted::Bytes{0xff, 0xd8, 0x12, 0x34},
         "between its segments"},
        {"a JPEG segment of length 1", crafted::Bytes{0xff, 0xd8, 0xff, 0xe0, 0x00, 0x01},
         "impossible length"},
        {"a PNG whose IHDR is fine but whose data is garbage", crafted::pngDeclaring(64, 64),
         "does not decode"},
        {"a JPEG whose frame header is fine but which has no data", crafted::jpegDeclaring(64, 64),
         "does not decode"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a reason left by the previous one cannot satisfy the check.
        std::string whyRefused;
        EXPECT_EQ(Picture::decode(c.bytes, &whyRefused), nullptr) << c.what;
        EXPECT_NE(whyRefused.find(c.reason), std::string::npos) << c.what << ": " << whyRefused;
    }
}

TEST(PictureTest, ReadsTheDeclaredSizeOfPngAndJpeg) {
    std::string whyRefused;
    const auto png = PictureHeader::read(crafted::png(7, 5), whyRefused);
    ASSERT_TRUE(png) << whyRefused;
    EXPECT_EQ(png->format, PictureFormat::Png);
    EXPECT_EQ(png->width, 7);
    EXPECT_EQ(png->height, 5);
    // The frame header lies behind APP segments, fill bytes and restart markers.
    crafted::Bytes jpegBytes = crafted::jpegDeclaring(300, 200);
    // Goes in right after the two-byte start marker: a fill byte 0xff, the restart marker 0xff
    // 0xd0, which carries no length, and an APP1 segment of length 4, which counts its own two
    // length bytes and so has two bytes of data. Misreading any of these loses the way to the
    // frame header.
    jpegBytes.insert(jpegBytes.begin() + 2, {0xff, 0xff, 0xd0, 0xff, 0xe1, 0x00, 0x04, 0x00, 0x00});
    const auto jpeg = PictureHeader::read(jpegBytes, whyRefused);
    ASSERT_TRUE(jpeg) << whyRefused;
    EXPECT_EQ(jpeg->format, PictureFormat::Jpeg);
    EXPECT_EQ(jpeg->width, 300);
    EXPECT_EQ(jpeg->height, 200);
}

TEST(PictureTest, DecodesRealPngAndJpegAtTheirSize) {
    const auto png = Picture::decode(crafted::png(7, 5, 0xff3366cc));
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->width(), 7);
    EXPECT_EQ(png->height(), 5);
    // The colour is opaque, so premultiplying by alpha leaves it unchanged and the pixel can be
    // compared exactly.
    EXPECT_EQ(png->pixel(3, 2), 0xff3366ccu);
    EXPECT_EQ(png->byteSize(), static_cast<std::size_t>(7 * 4 * 5));

    const auto jpeg = Picture::decode(crafted::jpeg(9, 4));
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->width(), 9);
    EXPECT_EQ(jpeg->height(), 4);
    // Only the alpha is compared: JPEG is lossy, so the grey may shift slightly, but the picture
    // must be opaque.
    EXPECT_EQ(jpeg->pixel(4, 2) >> 24, 0xffu);
}

TEST(PictureTest, APictureIsItsOwnSource) {
    const std::shared_ptr<const Picture> picture = Picture::create(3, 2);
    const platform::PictureSource& source = *picture;
    EXPECT_EQ(source.width(), 3);
    EXPECT_EQ(source.height(), 2);
    EXPECT_EQ(source.picture(), picture);
}

}  // namespace
