#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zado::socketdata {

// One incoming message: its kind and the values of its fields in the order the server sent
// them. Handlers take fields by position, counted from 1; a position past the end is absent and
// reads as the empty text, or as 0 where a number is wanted.
class ParsedMessage {
public:
    explicit ParsedMessage(std::vector<std::string> items) : items_(std::move(items)) {}

    const std::string& kind() const;
    std::size_t fieldCount() const { return items_.empty() ? 0 : items_.size() - 1; }
    const std::string& field(std::size_t position) const;
    // The field's leading decimal digits (a sign allowed first), 0 when there are none.
    std::int32_t wholeNumber(std::size_t position) const;
    // The field as a decimal number that may have a fraction, 0 when it is none.
    double number(std::size_t position) const;

    // Element 0 is the kind, then the fields.
    const std::vector<std::string>& items() const { return items_; }

    bool operator==(const ParsedMessage&) const = default;

private:
    std::vector<std::string> items_;
};

}  // namespace zado::socketdata
