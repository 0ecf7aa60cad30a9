// Reads arbitrary bytes as a text field's HTML, writes the runs back as HTML and reads that
// again: the text must survive the trip.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/display/HtmlTextParser.h"
#include "platform/display/HtmlTextWriter.h"

namespace {

std::string textOf(const std::vector<platform::TextRun>& runs) {
    std::string text;
    for (const platform::TextRun& run : runs) {
        text += run.text;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool multiline = input.ConsumeBool();
    const std::string html = input.ConsumeRemainingBytesAsString();
    const platform::TextFormat base;
    const std::vector<platform::TextRun> runs =
        platform::HtmlTextParser::parse(html, base, multiline);
    const std::string written = platform::HtmlTextWriter::write(runs);
    zado::fuzz::require(textOf(platform::HtmlTextParser::parse(written, base)) == textOf(runs));
    return 0;
}
