#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <utility>

#include "platform/xml/XmlNode.h"

namespace platform {

// A parsed XML text. Parsing never throws: a malformed text gives a document that is false and
// carries the parser's reason. Text that is white space only is dropped, character and entity
// references are resolved, CDATA sections are kept as text nodes, and comments, processing
// instructions and the document type are skipped. Nodes point into the document, so it can be
// neither copied nor moved: `auto doc = XmlDocument::parse(text);` builds it in place.
class XmlDocument {
public:
    // What is left of a text that breaks off part-way.
    enum class OnBreak {
        // Nothing: the document is empty.
        KeepNothing,
        // The elements read before the break, less the one being read when it came (its text
        // or attributes may be cut; one that had just been closed is left out with it, as the
        // two cannot be told apart). The document stays false and keeps the reason.
        KeepWhatWasRead,
    };

    static XmlDocument parse(std::string_view text) { return XmlDocument(text); }
    // Parses a text the caller gives up, in place; saves the copy that parse() makes.
    static XmlDocument parseOwned(std::string&& text, OnBreak onBreak = OnBreak::KeepNothing) {
        return XmlDocument(std::move(text), onBreak);
    }

    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    explicit operator bool() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // The first top-level node: the document element, or the text that stands before it.
    XmlNode firstNode() const { return XmlNode(document_.first_child()); }
    // The first top-level element.
    XmlNode documentElement() const { return XmlNode(document_.document_element()); }

private:
    explicit XmlDocument(std::string_view text);
    XmlDocument(std::string&& text, OnBreak onBreak);
    void takeResult(const pugi::xml_parse_result& result, OnBreak onBreak);
    // Removes the innermost element still open at the break; false when that is the document
    // element itself, so nothing was read whole.
    bool dropElementOpenAtBreak();

    std::string buffer_;
    pugi::xml_document document_;
    std::string error_;
};

}  // namespace platform
