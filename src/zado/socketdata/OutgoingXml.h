#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zado::socketdata {

// Writes one outgoing message: the kind's element holding one wrapper element with the fields
// in the order they are added, without declaration, attributes or white space. A plain field
// escapes "&", "<" and ">"; a CDATA field splits every "]]>" across two sections. Either way
// the server reads back exactly the value given, less the control characters that XML cannot
// carry at all (see carriedText). Whole numbers are written in decimal.
class OutgoingXml {
public:
    explicit OutgoingXml(std::string_view kind, std::string_view wrapper = "root");

    OutgoingXml& plain(std::string_view element, std::string_view value);
    OutgoingXml& plain(std::string_view element, std::int64_t value);
    OutgoingXml& cdata(std::string_view element, std::string_view value);
    OutgoingXml& cdata(std::string_view element, std::int64_t value);

    // Ends the message and gives its text, without the line end that the writer adds.
    std::string text();

    // Appends the value as CDATA, split across two sections at every "]]>"; shared with the
    // other XML bodies the client writes.
    static void appendCdata(std::string& out, std::string_view value);

    // Whether XML can carry the byte: no parser takes a C0 control other than tab, line feed
    // and carriage return, not even as a character reference, so one would make the whole
    // message unreadable.
    static bool isCarried(char c) {
        return static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r';
    }
    // The value without the bytes that XML cannot carry.
    static std::string carriedText(std::string_view value);

private:
    void openTag(std::string_view element);
    void closeTag(std::string_view element);

    std::string_view kind_;
    std::string_view wrapper_;
    std::string text_;
};

}  // namespace zado::socketdata
