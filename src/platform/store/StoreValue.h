/*
 * Holds one value of five kinds in a variant; the constructors choose the kind, and the accessors
 * tell which one is held.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/bytes/Bytes.h"

namespace platform {

// A value kept in a local store: text, number, boolean, bytes, or a list of values.
struct StoreValue {
    using List = std::vector<StoreValue>;
    std::variant<std::string, double, bool, Bytes, List> value;

    // The first alternative is the string, so a default value is empty text.
    StoreValue() = default;
    StoreValue(std::string text) : value(std::move(text)) {}
    // Without this overload a literal would convert to bool and become a flag. The pointer must
    // not be null.
    StoreValue(const char* text) : value(std::string(text)) {}
    StoreValue(double number) : value(number) {}
    StoreValue(bool flag) : value(flag) {}
    StoreValue(Bytes bytes) : value(std::move(bytes)) {}
    StoreValue(List list) : value(std::move(list)) {}

    // Each accessor gives null when another kind is held.
    const std::string* text() const { return std::get_if<std::string>(&value); }
    const double* number() const { return std::get_if<double>(&value); }
    const bool* flag() const { return std::get_if<bool>(&value); }
    const Bytes* bytes() const { return std::get_if<Bytes>(&value); }
    const List* list() const { return std::get_if<List>(&value); }

    bool operator==(const StoreValue& other) const;
};

}  // namespace platform
