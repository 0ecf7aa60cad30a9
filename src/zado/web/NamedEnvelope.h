#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zado::web {

// The XML body of a web request: the root "ROOT" holding nothing, or one group element whose
// children are the request's fields in order. A text field is sent escaped and without its
// leading and trailing white space; a CDATA field is sent unchanged, split across two
// sections at every "]]>". Either way no value can change the body's structure, and the
// control characters that XML cannot carry are left out.
class NamedEnvelope {
public:
    // The empty envelope: the root alone.
    NamedEnvelope() = default;
    explicit NamedEnvelope(std::string_view group);

    NamedEnvelope& text(std::string_view name, std::string_view value);
    NamedEnvelope& text(std::string_view name, std::int64_t value);
    NamedEnvelope& cdata(std::string_view name, std::string_view value);

    std::string body() const;

    // What a text field carries of value (before escaping), for checks that must judge the
    // text the service will receive.
    static std::string_view sentText(std::string_view value);

private:
    void openField(std::string_view name);
    void closeField(std::string_view name);

    std::string group_;
    std::string fields_;
};

}  // namespace zado::web
