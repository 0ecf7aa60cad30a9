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

// Where in `bytes` the first end marker of `before` + `bytes` ends, npos when none does. The
// marker may have begun at the end of `before`.
std::size_t firstMarkerEnd(std::string_view before, std::string_view bytes) {
    const std::string_view& marker = ReceiveBuffer::END_MARKER;
    for (std::size_t inBefore = std::min(before.size(), marker.size() - 1); inBefore > 0;
         --inBefore) {
        if (before.ends_with(marker.substr(0, inBefore)) &&
            bytes.starts_with(marker.substr(inBefore))) {
            return marker.size() - inBefore;
        }
    }
    const std::size_t at = findMarker(bytes, 0);
    return at == std::string_view::npos ? at : at + marker.size();
}

// How many bytes at the end of `bytes` are the beginning of an end marker.
std::size_t markerStartAtEnd(std::string_view bytes) {
    const std::string_view& marker = ReceiveBuffer::END_MARKER;
    for (std::size_t length = std::min(bytes.size(), marker.size() - 1); length > 0; --length) {
        if (bytes.ends_with(marker.substr(0, length))) {
            return length;
        }
    }
    return 0;
}

}  // namespace

ReceiveBuffer::Cut ReceiveBuffer::append(std::string_view bytes) {
    Cut cut;
    // False once a message outgrows the limit: it and everything after it are dropped.
    const auto take = [this, &cut](std::string_view message) {
        if (message.size() > limit_) {
            return false;
        }
        std::string text = decodeMessage(message);
        if (!text.empty()) {
            cut.messages.push_back(std::move(text));
        }
        return true;
    };
    const auto overflowed = [this, &cut] {
        pending_.clear();
        pending_.shrink_to_fit();
        cut.overflow = true;
        return std::move(cut);
    };
    // Only a message begun in an earlier read is put together in pending_; the others are cut
    // straight from the read, which saves copying every read into the buffer and out again.
    std::size_t consumed = 0;
    if (!pending_.empty()) {
        const std::size_t end = firstMarkerEnd(pending_, bytes);
        consumed = end == std::string_view::npos ? bytes.size() : end;
        pending_.append(bytes.substr(0, consumed));
        if (end != std::string_view::npos) {
            if (!take(std::string_view(pending_).substr(0, pending_.size() - END_MARKER.size()))) {
                return overflowed();
            }
            pending_.clear();
        }
    }
    if (pending_.empty()) {
        for (std::size_t marker = findMarker(bytes, consumed); marker != std::string_view::npos;
             marker = findMarker(bytes, consumed)) {
            if (!take(bytes.substr(consumed, marker - consumed))) {
                return overflowed();
            }
            consumed = marker + END_MARKER.size();
        }
        pending_.assign(bytes.substr(consumed));
    }
    // The start of a marker at the end may still turn out to be one: it is not the message's.
    if (pending_.size() - markerStartAtEnd(pending_) > limit_) {
        return overflowed();
    }
    return cut;
}

std::string ReceiveBuffer::decodeMessage(std::string_view bytes) {
    // White space is ASCII, so trimming the bytes gives what trimming the decoded text would.
    const std::string_view text = util::ChatUtil::trimView(bytes);
    if (platform::Utf8StreamDecoder::isWellFormed(text)) {
        return std::string(text);
    }
    platform::Utf8StreamDecoder decoder;
    std::string decoded = decoder.decode(text);
    decoded += decoder.finish();
    return decoded;
}

}  // namespace zado::socketdata
