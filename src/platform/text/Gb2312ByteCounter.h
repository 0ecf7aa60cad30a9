#pragma once

#include <iconv.h>

#include <cstddef>
#include <string_view>

namespace platform {

// Counts the bytes a UTF-8 text takes in GB2312: one per ASCII character, two per GB2312
// character. A character that GB2312 cannot encode (or a malformed byte) counts as two, so
// that a length limit in bytes is never passed by a text that is short only because parts of
// it had no encoding.
class Gb2312ByteCounter {
public:
    static constexpr std::size_t kUnencodableWidth = 2;

    Gb2312ByteCounter();
    ~Gb2312ByteCounter();
    Gb2312ByteCounter(const Gb2312ByteCounter&) = delete;
    Gb2312ByteCounter& operator=(const Gb2312ByteCounter&) = delete;

    std::size_t count(std::string_view utf8) const;

    // A counter shared by the calling thread.
    static std::size_t countBytes(std::string_view utf8);

private:
    iconv_t converter_;
};

}  // namespace platform
