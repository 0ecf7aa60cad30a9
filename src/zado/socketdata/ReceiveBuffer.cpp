#include "zado/socketdata/ReceiveBuffer.h"

#include "platform/text/Utf8StreamDecoder.h"
#include "zado/util/ChatUtil.h"

namespace zado::socketdata {

ReceiveBuffer::Cut ReceiveBuffer::append(std::string_view bytes) {
    Cut cut;
    // A marker can only end in the new bytes, so the search starts just before them.
    std::size_t searchFrom =
        pending_.size() >= END_MARKER.size() - 1 ? pending_.size() - (END_MARKER.size() - 1) : 0;
    pending_.append(bytes);
    const std::string_view all(pending_);
    std::size_t messageStart = 0;
    for (std::size_t marker = all.find(END_MARKER, searchFrom); marker != std::string_view::npos;
         marker = all.find(END_MARKER, messageStart)) {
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
    platform::Utf8StreamDecoder decoder;
    std::string text = decoder.decode(bytes);
    text += decoder.finish();
    return util::ChatUtil::trim(text);
}

}  // namespace zado::socketdata
