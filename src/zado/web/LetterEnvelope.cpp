/*
 * Builds the XML body of a letter from values alone: each call to value appends one element named
 * by the next letter, so the order of calls decides what a value means to the receiver.
 */
#include "zado/web/LetterEnvelope.h"

#include <stdexcept>

#include "zado/socketdata/OutgoingXml.h"

namespace zado::web {

// The account takes the first two letters, so the caller's own values follow from the third.
LetterEnvelope LetterEnvelope::withAccount(std::string_view userName, std::string_view password) {
    LetterEnvelope envelope;
    envelope.value(userName).value(password);
    return envelope;
}

LetterEnvelope& LetterEnvelope::value(std::string_view text) {
    // Checked before anything is appended, so a refused value leaves the letter unchanged. A name
    // past 'z' would be no letter.
    if (count_ == kMaxFields) {
        throw std::length_error("a letter holds at most 26 fields");
    }
    const char name = static_cast<char>('a' + count_++);
    fields_ += '<';
    fields_ += name;
    fields_ += '>';
    // CDATA lets the text hold characters such as < and & without their being read as markup.
    socketdata::OutgoingXml::appendCdata(fields_, text);
    fields_ += "</";
    fields_ += name;
    fields_ += '>';
    return *this;
}

LetterEnvelope& LetterEnvelope::value(std::int64_t number) {
    return value(std::to_string(number));
}

std::string LetterEnvelope::body() const {
    return "<r><i>" + fields_ + "</i></r>";
}

}  // namespace zado::web
