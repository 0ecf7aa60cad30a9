// Feeds arbitrary bytes to the picture header reader and the decoder: both must refuse what
// they cannot read, never crash, and a decoded picture must have the size its header declared.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/picture/Picture.h"
#include "platform/picture/PictureHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::string whyRefused;
    const auto header = platform::PictureHeader::read(bytes, whyRefused);
    const auto picture = platform::Picture::decode(bytes, &whyRefused);
    if (picture != nullptr &&
        (!header || picture->width() != header->width || picture->height() != header->height)) {
        std::abort();
    }
    return 0;
}
