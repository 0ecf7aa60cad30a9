#include "platform/xml/XmlDocument.h"

namespace platform {
namespace {

// Fragment mode keeps text that stands before the document element, so that callers can tell
// "abc<a/>" from "<a/>"; a text without any element is refused below.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_fragment | pugi::parse_embed_pcdata;

}  // namespace

XmlDocument::XmlDocument(std::string_view text) {
    takeResult(document_.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8),
               OnBreak::KeepNothing);
}

XmlDocument::XmlDocument(std::string&& text, OnBreak onBreak) : buffer_(std::move(text)) {
    takeResult(document_.load_buffer_inplace(buffer_.data(), buffer_.size(), kParseOptions,
                                             pugi::encoding_utf8),
               onBreak);
}

void XmlDocument::takeResult(const pugi::xml_parse_result& result, OnBreak onBreak) {
    const bool hasElement = static_cast<bool>(document_.document_element());
    if (result && hasElement) {
        return;
    }
    error_ =
        result ? "no document element"
               : std::string(result.description()) + " at offset " + std::to_string(result.offset);
    // pugixml keeps the nodes it built before the fault; the last element at each level is
    // the one that was open when it came.
    if (!result && hasElement && onBreak == OnBreak::KeepWhatWasRead && dropElementOpenAtBreak()) {
        return;
    }
    document_.reset();
}

bool XmlDocument::dropElementOpenAtBreak() {
    pugi::xml_node open = document_.document_element();
    for (pugi::xml_node last = open.last_child(); last && last.type() == pugi::node_element;
         last = open.last_child()) {
        open = last;
    }
    if (open == document_.document_element()) {
        return false;
    }
    open.parent().remove_child(open);
    return true;
}

}  // namespace platform
