/*
 * Builds the request text piece by piece: each field call appends one complete element to fields_,
 * and body() wraps what has gathered so far in the group and the root. Only values are escaped or
 * wrapped; names are written as given.
 */
#include "zado/web/NamedEnvelope.h"

#include "zado/socketdata/OutgoingXml.h"
#include "zado/util/ChatUtil.h"

namespace zado::web {
namespace {

// Only these four count as the white space that a text field drops at its ends.
constexpr std::string_view kEndSpace = " \t\r\n";

}  // namespace

std::string_view NamedEnvelope::sentText(std::string_view value) {
    const std::size_t first = value.find_first_not_of(kEndSpace);
    // Without this exit, a value of white space alone would make substr() start at npos and throw.
    if (first == std::string_view::npos) {
        return {};
    }
    // For " ab " first is 1 and the last kept character is at 2, so 2 - 1 + 1 = 2 characters
    // remain. The view points into the caller's text.
    return value.substr(first, value.find_last_not_of(kEndSpace) - first + 1);
}

NamedEnvelope::NamedEnvelope(std::string_view group) : group_(group) {}

NamedEnvelope& NamedEnvelope::text(std::string_view name, std::string_view value) {
    openField(name);
    // Trimming comes after carriedText() and before the escaping, so it judges the characters as
    // they are carried.
    const std::string carried = socketdata::OutgoingXml::carriedText(value);
    fields_ += util::ChatUtil::getChatStrToHtml(sentText(carried));
    closeField(name);
    return *this;
}

NamedEnvelope& NamedEnvelope::text(std::string_view name, std::int64_t value) {
    return text(name, std::to_string(value));
}

NamedEnvelope& NamedEnvelope::cdata(std::string_view name, std::string_view value) {
    openField(name);
    socketdata::OutgoingXml::appendCdata(fields_, value);
    closeField(name);
    return *this;
}

std::string NamedEnvelope::body() const {
    // Without a group, fields that were added are left out too.
    if (group_.empty()) {
        return "<ROOT></ROOT>";
    }
    std::string body;
    // The fixed tags take 18 characters, so 32 leaves room to spare.
    body.reserve(fields_.size() + 2 * group_.size() + 32);
    body += "<ROOT><";
    body += group_;
    body += '>';
    body += fields_;
    body += "</";
    body += group_;
    body += "></ROOT>";
    return body;
}

void NamedEnvelope::openField(std::string_view name) {
    fields_ += '<';
    fields_ += name;
    fields_ += '>';
}

void NamedEnvelope::closeField(std::string_view name) {
    fields_ += "</";
    fields_ += name;
    fields_ += '>';
}

}  // namespace zado::web
