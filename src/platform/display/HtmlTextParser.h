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
    // Without multiline, breaks and paragraphs join into one line.
    static std::vector<TextRun> parse(std::string_view html, const TextFormat& base,
                                      bool multiline = true);
    // The runs that html adds when it follows text that ended its last paragraph, as the
    // HTML of a text field does: they start on a new line.
    static std::vector<TextRun> parseAppended(std::string_view html, const TextFormat& base,
                                              bool multiline = true);

private:
    static std::vector<TextRun> parse(std::string_view html, const TextFormat& base, bool multiline,
                                      bool afterParagraph);
};

}  // namespace platform
