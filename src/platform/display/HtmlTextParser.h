#pragma once

#include <string_view>
#include <vector>

#include "platform/display/TextFormat.h"

namespace platform {

// Reads the HTML subset of text fields into runs: font (face, size absolute or "+n"/"-n",
// color "#RRGGBB"), b, i, u, br, p (align), a (href, target), textformat (leading) and the
// entities &lt; &gt; &amp; &quot; &apos; &nbsp; &#n; &#xh;. Anything else, unknown tags
// included, is shown as the text it is; unclosed tags end with the text.
class HtmlTextParser {
public:
    // Without multiline, breaks and paragraphs join into one line.
    static std::vector<TextRun> parse(std::string_view html, const TextFormat& base,
                                      bool multiline = true);
};

}  // namespace platform
