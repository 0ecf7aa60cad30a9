#include "platform/xml/XmlDocument.h"

namespace platform {
namespace {

// Fragment mode keeps text that stands before the document element, so that callers can tell
// "abc<a/>" from "<a/>"; a text without any element is refused below.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_fragment | pugi::parse_embed_pcdata;

}  // namespace

XmlDocument::XmlDocument(std::string_view text) {
    takeResult(document_.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8));
}

XmlDocument::XmlDocument(std::string&& text, InPlace) : buffer_(std::move(text)) {
    takeResult(document_.load_buffer_inplace(buffer_.data(), buffer_.size(), kParseOptions,
                                             pugi::encoding_utf8));
}

void XmlDocument::takeResult(const pugi::xml_parse_result& result) {
    if (!result) {
        error_ = std::string(result.description()) + " at offset " + std::to_string(result.offset);
    } else if (!document_.document_element()) {
        error_ = "no document element";
    }
    if (!error_.empty()) {
        document_.reset();
    }
}

}  // namespace platform
