/*
 * Builds one outgoing message as text: the constructor opens the kind and the wrapper, `plain` and
 * `cdata` append one element each, and `text` closes both and hands the result over. Elements
 * appear in the order of the calls, which can be chained. Values lose the characters that
 * `isCarried` refuses and are then escaped or put into CDATA sections, while element names are
 * written as given.
 */
#include "zado/socketdata/OutgoingXml.h"

namespace zado::socketdata {
namespace {

constexpr std::string_view kCdataOpen = "<![CDATA[";
constexpr std::string_view kCdataClose = "]]>";
// Closes the section after "]]" and opens a new one before ">".
constexpr std::string_view kCdataSplit = "]]]]><![CDATA[>";

}  // namespace

OutgoingXml::OutgoingXml(std::string_view kind, std::string_view wrapper)
    : kind_(kind), wrapper_(wrapper) {
    text_.reserve(128);
    openTag(kind_);
    openTag(wrapper_);
}

OutgoingXml& OutgoingXml::plain(std::string_view element, std::string_view value) {
    openTag(element);
    for (const char c : value) {
        if (!isCarried(c)) {
            continue;
        }
        // Quotes can stay as they are, because values stand between tags and never inside an
        // attribute.
        switch (c) {
            case '&':
                text_ += "&amp;";
                break;
            case '<':
                text_ += "&lt;";
                break;
            case '>':
                text_ += "&gt;";
                break;
            default:
                text_ += c;
        }
    }
    closeTag(element);
    return *this;
}

OutgoingXml& OutgoingXml::plain(std::string_view element, std::int64_t value) {
    return plain(element, std::to_string(value));
}

OutgoingXml& OutgoingXml::cdata(std::string_view element, std::string_view value) {
    openTag(element);
    appendCdata(text_, value);
    closeTag(element);
    return *this;
}

OutgoingXml& OutgoingXml::cdata(std::string_view element, std::int64_t value) {
    return cdata(element, std::to_string(value));
}

std::string OutgoingXml::carriedText(std::string_view value) {
    std::string carried;
    carried.reserve(value.size());
    for (const char c : value) {
        if (isCarried(c)) {
            carried += c;
        }
    }
    return carried;
}

void OutgoingXml::appendCdata(std::string& out, std::string_view whole) {
    // The filter must run before the search: dropping a character can bring "]]" and ">" together,
    // and a closing mark formed that way would end the section early.
    const std::string carried = carriedText(whole);
    std::string_view value = carried;
    out += kCdataOpen;
    // Each closing mark inside the value is spread over two sections, so a reader that joins the
    // sections gets the value back whole. For "a]]>b" the first section holds "a]]" and the second
    // ">b".
    for (std::size_t split = value.find(kCdataClose); split != std::string_view::npos;
         split = value.find(kCdataClose)) {
        out += value.substr(0, split);
        out += kCdataSplit;
        value.remove_prefix(split + kCdataClose.size());
    }
    out += value;
    out += kCdataClose;
}

// Call this last and once: it moves the buffer out, so the object no longer holds the message. The
// wrapper closes before the kind, the reverse of the order in which they were opened.
std::string OutgoingXml::text() {
    closeTag(wrapper_);
    closeTag(kind_);
    return std::move(text_);
}

void OutgoingXml::openTag(std::string_view element) {
    text_ += '<';
    text_ += element;
    text_ += '>';
}

void OutgoingXml::closeTag(std::string_view element) {
    text_ += "</";
    text_ += element;
    text_ += '>';
}

}  // namespace zado::socketdata
