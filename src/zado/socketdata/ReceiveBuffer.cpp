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

}  // namespace

ReceiveBuffer::Cut ReceiveBuffer::append(std::string_view bytes) {
    Cut cut;
    const auto take = [&cut](std::string_view message) {
        std::string text = decodeMessage(message);
        if (!text.empty()) {
            cut.messages.push_back(std::move(text));
        }
    };
    // Only a message begun in an earlier read is put together in pending_; the others are cut
    // straight from the read, which saves copying every read into the buffer and out again.
    std::size_t consumed = 0;
    if (!pending_.empty()) {
        const std::size_t end = firstMarkerEnd(pending_, bytes);
        consumed = end == std::string_view::npos ? bytes.size() : end;
        pending_.append(bytes.substr(0, consumed));
        if (end != std::string_view::npos) {
            take(std::string_view(pending_).substr(0, pending_.size() - END_MARKER.size()));
            pending_.clear();
        }
    }
    if (pending_.empty()) {
        for (std::size_t marker = findMarker(bytes, consumed); marker != std::string_view::npos;
             marker = findMarker(bytes, consumed)) {
            take(bytes.substr(consumed, marker - consumed));
            consumed = marker + END_MARKER.size();
        }
        pending_.assign(bytes.substr(consumed));
    }
    if (pending_.size() > limit_) {
        pending_.clear();
        pending_.shrink_to_fit();
        cut.overflow = true;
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
