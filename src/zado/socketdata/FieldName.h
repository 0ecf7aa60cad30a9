#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zado::socketdata {

// A message field's element name as the kind catalogue writes it: a name such as "userId", or
// "c2" of a kind whose fields are numbered c0, c1 and on. A numbered name is read once, when
// the name is made; for the constants of the handlers that is at compile time.
class FieldName {
public:
    // Not a numbered name.
    static constexpr std::size_t kNotNumbered = static_cast<std::size_t>(-1);

    constexpr FieldName(std::string_view name) : name_(name), index_(numberedIndex(name)) {}
    constexpr FieldName(const char* name) : FieldName(std::string_view(name)) {}
    // The name is viewed, not kept: a name of a text made for the read lives as long as it.
    FieldName(const std::string& name) : FieldName(std::string_view(name)) {}

    constexpr std::string_view text() const { return name_; }
    // The index of a numbered name, kNotNumbered for any other.
    constexpr std::size_t index() const { return index_; }

    // Exactly "c" and a decimal index of up to three digits without leading zeros: "c05" is
    // no numbered name.
    static constexpr std::size_t numberedIndex(std::string_view name) {
        if (name.size() < 2 || name.size() > 4 || name.front() != 'c' ||
            (name[1] == '0' && name.size() > 2)) {
            return kNotNumbered;
        }
        std::size_t index = 0;
        for (const char digit : name.substr(1)) {
            if (digit < '0' || digit > '9') {
                return kNotNumbered;
            }
            index = index * 10 + static_cast<std::size_t>(digit - '0');
        }
        return index;
    }

private:
    std::string_view name_;
    std::size_t index_;
};

}  // namespace zado::socketdata
