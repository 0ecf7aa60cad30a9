#pragma once

#include <string>
#include <vector>

#include "platform/display/TextFormat.h"

namespace platform {

// Writes runs as the HTML subset that HtmlTextParser reads back to the same runs: one p per
// paragraph with its alignment, one font element per run with face, size and colour.
class HtmlTextWriter {
public:
    static std::string write(const std::vector<TextRun>& runs);
};

}  // namespace platform
