#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zado::web {

// The values that one reader takes from a reply, by element name (exact, case-sensitive). A
// field that the reply does not carry stays unset, so each reader gives its own starting value.
class ReplyFields {
public:
    ReplyFields(std::initializer_list<std::string_view> names);

    bool wants(std::string_view name) const { return values_.contains(name); }
    // Stores the value of a wanted field, replacing an earlier one; other names are skipped.
    void store(std::string_view name, std::string value);

    std::optional<std::string> get(std::string_view name) const;
    std::string valueOr(std::string_view name, std::string_view fallback) const;

private:
    std::map<std::string, std::optional<std::string>, std::less<>> values_;
};

}  // namespace zado::web
