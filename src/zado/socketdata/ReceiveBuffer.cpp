#include "zado/socketdata/ReceiveBuffer.h"

#include <algorithm>
#include <cstring>

#include "platform/text/Utf8StreamDecoder.h"
#include "zado/util/ChatUtil.h"

namespace zado::socketdata {
namespace {

std::size_t findMarker(std::string_view bytes, std::size_t from) {
    // XML is full of "<" and ">", so the search keys on the marker's rare "v" instead.
    constexpr std::size_t kKeyOffset = 3;
    const std::string_view& marker = ReceiveBuffer::END_MARKER;
    for (std::size_t at = from + kKeyOffset; at + marker.size() - kKeyOffset <= bytes.size();
         ++at) {
        const void* key = std::memchr(bytes.data() + at, marker[kKeyOffset], bytes.size() - at);
        if (key == nullptr) {
            break;
        }
        at = static_cast<const char*>(key) - bytes.data();
        if (bytes.substr(at - kKeyOffset).starts_with(marker)) {
            return at - kKeyOffset;
        }
    }
    return std::string_view::npos;
}

bool isAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

ReceiveBuffer::Cut ReceiveBuffer::append(std::string_view bytes) {
    Cut cut;
    // A marker can only end in the new bytes, so the search starts just before them.
    std::size_t searchFrom =
        pending_.size() >= END_MARKER.size() - 1 ? pending_.size() - (END_MARKER.size() - 1) : 0;
    pending_.append(bytes);
    const std::string_view all(pending_);
    std::size_t messageStart = 0;
    for (std::size_t marker = findMarker(all, searchFrom); marker != std::string_view::npos;
         marker = findMarker(all, messageStart)) {
        std::string text = decodeMessage(all.substr(messageStart, marker - messageStart));
        if (!text.empty()) {
            cut.messages.push_back(std::move(text));
        }
        messageStart = marker + END_MARKER.size();
    }
    pending_.erase(0, messageStart);
    if (pending_.size() > limit_) {
        pending_.clear();
        pending_.shrink_to_fit();
        cut.overflow = true;
    }
    return cut;
}

std::string ReceiveBuffer::decodeMessage(std::string_view bytes) {
    // White space is ASCII, so trimming the bytes gives what trimming the decoded text would.
    std::string text = util::ChatUtil::trim(bytes);
    if (isAscii(text)) {
        return text;
    }
    platform::Utf8StreamDecoder decoder;
    std::string decoded = decoder.decode(text);
    decoded += decoder.finish();
    return decoded;
}

}  // namespace zado::socketdata
