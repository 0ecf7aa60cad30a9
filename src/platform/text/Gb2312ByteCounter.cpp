#include "platform/text/Gb2312ByteCounter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace platform {

namespace {

const auto kFailedOpen = reinterpret_cast<iconv_t>(-1);

// The length of the UTF-8 sequence led by lead, for skipping a character iconv refused;
// a stray continuation or invalid byte is skipped alone.
std::size_t sequenceLength(uint8_t lead) {
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    if (lead >= 0xE0) {
        return lead <= 0xEF ? 3 : 1;
    }
    return lead >= 0xC2 ? 2 : 1;
}

}  // namespace

Gb2312ByteCounter::Gb2312ByteCounter() : converter_(iconv_open("GB2312", "UTF-8")) {
    if (converter_ == kFailedOpen) {
        throw std::runtime_error("iconv has no UTF-8 to GB2312 converter");
    }
}

Gb2312ByteCounter::~Gb2312ByteCounter() {
    iconv_close(converter_);
}

std::size_t Gb2312ByteCounter::count(std::string_view utf8) const {
    std::array<char, 512> scratch;
    std::size_t total = 0;
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    iconv(converter_, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        char* out = scratch.data();
        std::size_t outLeft = scratch.size();
        const std::size_t result = iconv(converter_, &in, &inLeft, &out, &outLeft);
        total += scratch.size() - outLeft;
        if (result != static_cast<std::size_t>(-1) || errno == E2BIG) {
            continue;
        }
        // EILSEQ (no GB2312 form, or malformed) or EINVAL (cut short at the end).
        const std::size_t skip = std::min(sequenceLength(static_cast<uint8_t>(*in)), inLeft);
        total += kUnencodableWidth;
        in += skip;
        inLeft -= skip;
    }
    return total;
}

std::size_t Gb2312ByteCounter::countBytes(std::string_view utf8) {
    thread_local const Gb2312ByteCounter counter;
    return counter.count(utf8);
}

}  // namespace platform
