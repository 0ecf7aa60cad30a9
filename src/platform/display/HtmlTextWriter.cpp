/*
 * Turns text runs into HTML text, with the tags of each piece nested inside its paragraph. The
 * work is driven by forEachParagraphPiece: its first callback opens a paragraph when needed and
 * writes the piece, its second closes the paragraph at a break. Text and attribute strings go
 * through escape before they reach the shared stream.
 */
#include "platform/display/HtmlTextWriter.h"

#include <cstdio>
#include <sstream>

namespace platform {

namespace {

// Works one character at a time, so the & of an entity it has just written is not escaped again:
// a<b gives a&lt;b. Quotes are replaced too because the result also stands inside quoted
// attributes.
void escape(std::ostringstream& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '<':
                out << "&lt;";
                break;
            case '>':
                out << "&gt;";
                break;
            case '&':
                out << "&amp;";
                break;
            case '"':
                out << "&quot;";
                break;
            default:
                out << c;
        }
    }
}

const char* alignName(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return "center";
        case TextAlign::Right:
            return "right";
        case TextAlign::Left:
            break;
    }
    return "left";
}

void writeRun(std::ostringstream& out, std::string_view text, const TextFormat& format) {
    // Holds # plus six hex digits and the terminating null; the mask below keeps the number to six
    // digits.
    char color[8];
    std::snprintf(color, sizeof color, "#%06X", format.color & 0xFFFFFF);
    out << "<font face=\"";
    escape(out, format.font);
    out << "\" size=\"" << format.size << "\" color=\"" << color << "\">";
    if (format.leading != 0) {
        out << "<textformat leading=\"" << format.leading << "\">";
    }
    if (!format.url.empty()) {
        out << "<a href=\"";
        escape(out, format.url);
        out << '"';
        if (!format.target.empty()) {
            out << " target=\"";
            escape(out, format.target);
            out << '"';
        }
        out << '>';
    }
    out << (format.bold ? "<b>" : "") << (format.italic ? "<i>" : "")
        << (format.underline ? "<u>" : "");
    escape(out, text);
    // Closes in the reverse order of opening, under the same conditions, so the elements stay
    // properly nested.
    out << (format.underline ? "</u>" : "") << (format.italic ? "</i>" : "")
        << (format.bold ? "</b>" : "") << (format.url.empty() ? "" : "</a>")
        << (format.leading != 0 ? "</textformat>" : "") << "</font>";
}

}  // namespace

std::string HtmlTextWriter::write(const std::vector<TextRun>& runs) {
    std::ostringstream out;
    out.precision(12);
    bool paragraphOpen = false;
    forEachParagraphPiece(
        runs,
        [&](std::string_view piece, const TextFormat& format) {
            if (!paragraphOpen) {
                out << "<p align=\"" << alignName(format.align) << "\">";
                paragraphOpen = true;
            }
            // An empty piece still opens its paragraph above, which keeps an empty line as a p
            // without a font element.
            if (!piece.empty()) {
                writeRun(out, piece, format);
            }
        },
        [&](const TextFormat&) {
            out << "</p>";
            paragraphOpen = false;
        });
    // Closes a last paragraph that no break has ended.
    if (paragraphOpen) {
        out << "</p>";
    }
    return out.str();
}

}  // namespace platform
