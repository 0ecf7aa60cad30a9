#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zado/socketdata/FieldName.h"

namespace zado::socketdata {

class MessageKind;

// One incoming message: its kind and the values of its fields in the order the server sent
// them, which is the order the kind catalogue lists them in. Handlers take fields by the
// catalogue's name for them, or by position counted from 1; a field past the end is absent and
// reads as the empty text, or as 0 where a number is wanted. The texts live in one buffer owned
// by the message; the views it hands out are valid while it lives.
class ParsedMessage {
public:
    // Starts a message of that kind; the sizes are hints for what follows. The parser hands
    // in the kind's catalogue entry, which the reads by name then use.
    ParsedMessage(std::string_view kind, std::size_t expectedFields, std::size_t expectedBytes,
                  const MessageKind* catalogued = nullptr);
    // Element 0 of the items is the kind, then the fields.
    explicit ParsedMessage(const std::vector<std::string>& items);

    // Inline: it runs for every field of every message.
    void append(std::string_view value) {
        texts_ += value;
        ends_.push_back(texts_.size());
    }
    // A field shown treated (escaped, masked) whose text as sent is kept for plain views.
    void appendTreated(std::string_view shown, std::string_view asSent);

    std::string_view kind() const { return item(0); }
    std::size_t fieldCount() const { return ends_.empty() ? 0 : ends_.size() - 1; }
    std::string_view field(std::size_t position) const {
        return position >= 1 ? item(position) : std::string_view{};
    }
    // The field as the server sent it, before any treatment; the field itself when it had none.
    std::string_view rawField(std::size_t position) const;
    // The field's leading decimal digits (a sign allowed first), 0 when there are none.
    std::int32_t wholeNumber(std::size_t position) const;
    // The field as a decimal number that may have a fraction, 0 when it is none.
    double number(std::size_t position) const;

    // The field the kind catalogue names so: "userId", or "c2" of a kind whose fields are
    // numbered c0, c1 and on. A name the catalogue does not give the message's kind throws
    // std::logic_error, so a misspelt name fails the first message that reads it.
    std::string_view field(const FieldName& name) const { return field(positionOf(name)); }
    std::string_view rawField(const FieldName& name) const { return rawField(positionOf(name)); }
    std::int32_t wholeNumber(const FieldName& name) const { return wholeNumber(positionOf(name)); }
    double number(const FieldName& name) const { return number(positionOf(name)); }
    // Where the field of that name stands, as the catalogue has it.
    std::size_t positionOf(const FieldName& name) const;

    // The kind, then the fields, as texts of their own.
    std::vector<std::string> items() const;

    // The same kind and fields, however the message was made.
    bool operator==(const ParsedMessage& other) const {
        return texts_ == other.texts_ && ends_ == other.ends_ && asSent_ == other.asSent_;
    }

private:
    std::string_view item(std::size_t index) const;

    std::string texts_;
    // Where each item ends in texts_; item i starts where item i - 1 ends.
    std::vector<std::size_t> ends_;
    // The texts as sent of the treated fields, by position; a message has few of them.
    std::vector<std::pair<std::size_t, std::string>> asSent_;
    // The kind's catalogue entry when the parser made the message; looked up by name otherwise.
    const MessageKind* catalogued_ = nullptr;
};

}  // namespace zado::socketdata
