#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/HtmlTextParser.h"
#include "platform/display/TextFormat.h"

namespace platform {

// One piece of HTML read once for all the fields it goes into. A field whose default format
// differs from the first one's only in members the HTML's tags never set takes the first
// reading's runs with those members as its own; any other is read anew. It reads the text it
// was given, which must outlive it.
class ParsedHtml {
public:
    explicit ParsedHtml(std::string_view html) : html_(html) {}

    // The runs HtmlTextParser reads from the HTML on base (as parseAppended when appended).
    std::vector<TextRun> runs(const TextFormat& base, bool multiline, bool appended) const;

private:
    struct FirstReading {
        TextFormat base;
        bool multiline;
        bool appended;
        HtmlTextParser::Reading reading;
    };

    std::string_view html_;
    mutable std::optional<FirstReading> first_;
};

}  // namespace platform
