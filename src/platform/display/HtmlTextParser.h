#pragma once

#include <string_view>
#include <vector>

#include "platform/display/TextFormat.h"

namespace platform {

// Reads the HTML subset of text fields into runs: font (face, size absolute or "+n"/"-n",
// color "#RRGGBB"), b, i, u, br, p (align), a (href, target), textformat (leading) and the
// entities &lt; &gt; &amp; &quot; &apos; &nbsp; &#n; &#xh;. Anything else, unknown tags
// included, is shown as the text it is; unclosed tags end with the text. A break at the very
// end ends its line rather than starting an empty one.
class HtmlTextParser {
public:
    // Members of the base format that tags can set, as bits.
    enum Field : unsigned {
        kFont = 1u << 0,
        kSize = 1u << 1,
        kColor = 1u << 2,
        kBold = 1u << 3,
        kItalic = 1u << 4,
        kUnderline = 1u << 5,
        kAlign = 1u << 6,
        kLeading = 1u << 7,
        kUrl = 1u << 8,
        kTarget = 1u << 9,
    };
    // The runs, and the members of the base format that some tag of the HTML sets: the others
    // are the base's in every run.
    struct Reading {
        std::vector<TextRun> runs;
        unsigned fieldsSet = 0;
    };

    // Without multiline, breaks and paragraphs join into one line.
    static std::vector<TextRun> parse(std::string_view html, const TextFormat& base,
                                      bool multiline = true);
    // The runs that html adds when it follows text that ended its last paragraph, as the
    // HTML of a text field does: they start on a new line.
    static std::vector<TextRun> parseAppended(std::string_view html, const TextFormat& base,
                                              bool multiline = true);

    // Either of the above: parseAppended's runs when afterParagraph.
    static Reading read(std::string_view html, const TextFormat& base, bool multiline,
                        bool afterParagraph);
};

}  // namespace platform
