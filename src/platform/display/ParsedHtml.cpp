/*
 * Reads a piece of HTML on the first call to runs and keeps that reading with the base and flags
 * it was made on. Later calls compare their own base and flags with it. They either patch a copy
 * of its runs or read the HTML again.
 */
#include "platform/display/ParsedHtml.h"

namespace platform {

namespace {

// The members in which two formats differ, as HtmlTextParser's field bits.
unsigned differingFields(const TextFormat& a, const TextFormat& b) {
    unsigned fields = 0;
    const auto mark = [&fields](bool differs, HtmlTextParser::Field field) {
        if (differs) {
            fields |= field;
        }
    };
    // A format member must be listed both here and in withFieldsOf: left out here, a difference in
    // it would go unnoticed and the first base's value would stay in the runs.
    mark(a.font != b.font, HtmlTextParser::kFont);
    mark(a.size != b.size, HtmlTextParser::kSize);
    mark(a.color != b.color, HtmlTextParser::kColor);
    mark(a.bold != b.bold, HtmlTextParser::kBold);
    mark(a.italic != b.italic, HtmlTextParser::kItalic);
    mark(a.underline != b.underline, HtmlTextParser::kUnderline);
    mark(a.align != b.align, HtmlTextParser::kAlign);
    mark(a.leading != b.leading, HtmlTextParser::kLeading);
    mark(a.url != b.url, HtmlTextParser::kUrl);
    mark(a.target != b.target, HtmlTextParser::kTarget);
    return fields;
}

// The format with the given members taken from base.
TextFormat withFieldsOf(TextFormat format, const TextFormat& base, unsigned fields) {
    const auto take = [fields](HtmlTextParser::Field field, auto& member, const auto& from) {
        if ((fields & field) != 0) {
            member = from;
        }
    };
    take(HtmlTextParser::kFont, format.font, base.font);
    take(HtmlTextParser::kSize, format.size, base.size);
    take(HtmlTextParser::kColor, format.color, base.color);
    take(HtmlTextParser::kBold, format.bold, base.bold);
    take(HtmlTextParser::kItalic, format.italic, base.italic);
    take(HtmlTextParser::kUnderline, format.underline, base.underline);
    take(HtmlTextParser::kAlign, format.align, base.align);
    take(HtmlTextParser::kLeading, format.leading, base.leading);
    take(HtmlTextParser::kUrl, format.url, base.url);
    take(HtmlTextParser::kTarget, format.target, base.target);
    return format;
}

}  // namespace

std::vector<TextRun> ParsedHtml::runs(const TextFormat& base, bool multiline, bool appended) const {
    if (!first_) {
        first_ = FirstReading{base, multiline, appended,
                              HtmlTextParser::read(html_, base, multiline, appended)};
        return first_->reading.runs;
    }
    const unsigned differing = differingFields(first_->base, base);
    // Once a tag sets a differing member, the runs alone don't tell a tag's value from the base's.
    // If the bases differ only in size and the tags set only color, the masks share no bit and the
    // reading serves again.
    if (first_->multiline != multiline || first_->appended != appended ||
        (differing & first_->reading.fieldsSet) != 0) {
        // This reading isn't kept; later calls are still compared with the first.
        return HtmlTextParser::read(html_, base, multiline, appended).runs;
    }
    // A copy, so that patching leaves the kept reading on its own base.
    std::vector<TextRun> runs = first_->reading.runs;
    if (differing != 0) {
        // Equal formats stay equal, and the shared copies keep them one.
        for (TextRun& run : runs) {
            run.format = withFieldsOf(*run.format, base, differing);
        }
    }
    return runs;
}

}  // namespace platform
