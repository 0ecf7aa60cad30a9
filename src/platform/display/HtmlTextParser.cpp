/*
 * Turns a small set of HTML tags into runs of text, each with one format. read looks for a tag at
 * each '<' and an entity at each '&', hands the plain text before it to Builder, then lets
 * applyTag change the Builder's stack of formats. What is not a well-formed tag of the subset or a
 * readable entity stays in the text as written. The break after a paragraph is held back until
 * more text or another paragraph follows. parse and parseAppended differ only in whether the text
 * starts as if a paragraph had just ended.
 */
#include "platform/display/HtmlTextParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Utf8.h"

namespace platform {

namespace {

constexpr double kMaxFontSize = 512;

// The tags of the subset, by the index the parser counts them with; kOtherTag for any other.
enum TagKind : std::size_t {
    kFontTag,
    kBoldTag,
    kItalicTag,
    kUnderlineTag,
    kBreakTag,
    kParagraphTag,
    kLinkTag,
    kTextFormatTag,
    kOtherTag
};
// In the order of TagKind, because indexIgnoringCase returns the position here as the kind, and
// the size, kOtherTag, for a name not found.
constexpr std::array<std::string_view, kOtherTag> kKnownTags = {"font", "b", "i", "u",
                                                                "br",   "p", "a", "textformat"};

// The attributes the subset reads, each a slot of a tag; the others are read over and dropped.
enum AttributeKind : std::size_t {
    kAlignAttribute,
    kHrefAttribute,
    kTargetAttribute,
    kLeadingAttribute,
    kFaceAttribute,
    kColorAttribute,
    kSizeAttribute,
    kAttributeCount
};
// In the order of AttributeKind; a position here is also the bit in Tag::given.
constexpr std::array<std::string_view, kAttributeCount> kAttributes = {
    "align", "href", "target", "leading", "face", "color", "size"};

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether text equals the lower-case name, ignoring the case of ASCII letters.
bool equalsIgnoringCase(std::string_view text, std::string_view lowerName) {
    if (text.size() != lowerName.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (asciiLower(text[i]) != lowerName[i]) {
            return false;
        }
    }
    return true;
}

// The index of a name among the lower-case names; names.size() for none.
template <std::size_t N>
std::size_t indexIgnoringCase(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (equalsIgnoringCase(name, names[i])) {
            return i;
        }
    }
    return N;
}

// A tag as read, pointing into the HTML it was read from.
struct Tag {
    std::size_t kind = kOtherTag;
    bool closing = false;
    bool selfClosing = false;
    // The values of the attributes given, by bit; a repeated attribute keeps its last value.
    unsigned given = 0;
    std::array<std::string_view, kAttributeCount> values;
    std::size_t length = 0;  // of the tag's source text

    // Null means the attribute is missing; one written without a value gives an empty view.
    const std::string_view* attribute(AttributeKind which) const {
        return (given & (1u << which)) != 0 ? &values[which] : nullptr;
    }
    void setAttribute(std::size_t which, std::string_view value) {
        given |= 1u << which;
        values[which] = value;
    }
};

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameChar(char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':';
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Reads a well-formed tag at html[0] ('<'); nullopt when the text there is no tag.
std::optional<Tag> readTag(std::string_view html) {
    Tag tag;
    std::size_t i = 1;
    if (i < html.size() && html[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < html.size() && isNameChar(html[i])) {
        ++i;
    }
    // A name must start with a letter, so a '<' before a digit or a space is left as text.
    if (i == nameStart || !isAsciiLetter(html[nameStart])) {
        return std::nullopt;
    }
    tag.kind = indexIgnoringCase(kKnownTags, html.substr(nameStart, i - nameStart));
    while (true) {
        while (i < html.size() && isSpace(html[i])) {
            ++i;
        }
        if (i >= html.size()) {
            return std::nullopt;
        }
        if (html[i] == '>') {
            tag.length = i + 1;
            return tag;
        }
        if (html[i] == '/' && i + 1 < html.size() && html[i + 1] == '>') {
            tag.selfClosing = true;
            tag.length = i + 2;
            return tag;
        }
        const std::size_t attrStart = i;
        while (i < html.size() && isNameChar(html[i])) {
            ++i;
        }
        if (i == attrStart) {
            return std::nullopt;
        }
        const std::size_t attribute =
            indexIgnoringCase(kAttributes, html.substr(attrStart, i - attrStart));
        std::string_view value;
        while (i < html.size() && isSpace(html[i])) {
            ++i;
        }
        if (i < html.size() && html[i] == '=') {
            ++i;
            while (i < html.size() && isSpace(html[i])) {
                ++i;
            }
            if (i >= html.size()) {
                return std::nullopt;
            }
            if (html[i] == '"' || html[i] == '\'') {
                const char quote = html[i];
                // A quoted value may hold '>' and '<'; without its closing quote the whole tag is
                // refused.
                const std::size_t close = html.find(quote, i + 1);
                if (close == std::string_view::npos) {
                    return std::nullopt;
                }
                value = html.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const std::size_t valueStart = i;
                // Stopping at '<' keeps every scan short: a tag that fails to close then
                // fails at the next tag's start, not at the end of the text.
                while (i < html.size() && !isSpace(html[i]) && html[i] != '>' && html[i] != '<') {
                    ++i;
                }
                value = html.substr(valueStart, i - valueStart);
            }
        }
        // A closing tag takes no attributes, known or not.
        if (tag.closing) {
            return std::nullopt;
        }
        if (attribute < kAttributeCount) {
            tag.setAttribute(attribute, value);
        }
    }
}

// Reads an entity at text[0] ('&'): the characters it stands for and its length.
std::optional<std::pair<std::string, std::size_t>> readEntity(std::string_view text) {
    constexpr std::size_t kLongestEntity = 10;
    // The limit keeps a stray '&' from searching the whole text for a ';', and still fits the
    // highest code point in hexadecimal, #x10FFFF, with its '&' and ';'.
    const std::size_t end = text.substr(0, kLongestEntity + 1).find(';');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view body = text.substr(1, end - 1);
    static const std::map<std::string_view, std::string_view> named = {
        {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00a0"}};
    if (auto found = named.find(body); found != named.end()) {
        return std::make_pair(std::string(found->second), end + 1);
    }
    if (body.size() >= 2 && body[0] == '#') {
        const bool hex = body[1] == 'x' || body[1] == 'X';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        uint32_t value = 0;
        auto [ptr, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        // Every digit must be used up, so #12z stays text, as do 0 and numbers past the last code
        // point.
        if (ec == std::errc{} && ptr == digits.data() + digits.size() && !digits.empty() &&
            value > 0 && value <= 0x10FFFF) {
            return std::make_pair(Utf8::encode(static_cast<char32_t>(value)), end + 1);
        }
    }
    return std::nullopt;
}

// Takes #RRGGBB, 0xRRGGBB or RRGGBB. Exactly six digits must remain, so #F80 gives nullopt.
std::optional<uint32_t> parseColor(std::string_view text) {
    if (!text.empty() && text[0] == '#') {
        text.remove_prefix(1);
    } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
    }
    if (text.size() != 6) {
        return std::nullopt;
    }
    uint32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (ec != std::errc{} || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> parseNumber(std::string_view text) {
    // strtod needs a terminated string, which a view does not promise. The whole text must be a
    // number: +2 gives 2, but 12px and inf give nullopt.
    std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

TextAlign parseAlign(std::string_view text, TextAlign fallback) {
    if (equalsIgnoringCase(text, "left")) {
        return TextAlign::Left;
    }
    if (equalsIgnoringCase(text, "center")) {
        return TextAlign::Center;
    }
    if (equalsIgnoringCase(text, "right")) {
        return TextAlign::Right;
    }
    // Another value, such as justify, keeps the inherited alignment.
    return fallback;
}

// Collects runs while elements open and close. Each entry of stack_ holds the complete format in
// force inside its element, so closing one just uncovers the format below. The base entry is filed
// under kOtherTag, which applyTag never passes to close, so the stack is never empty and current()
// has a format to return. pendingBreak_ notes a paragraph that has ended but whose break is not
// yet written.
class Builder {
public:
    // After an earlier paragraph the text counts as begun and a break is due, so the first text or
    // paragraph starts a new line.
    Builder(const TextFormat& base, bool multiline, bool afterParagraph)
        : multiline_(multiline), empty_(!afterParagraph), pendingBreak_(afterParagraph) {
        stack_.reserve(kStackReserve);
        stack_.push_back({kOtherTag, base});
    }

    // Breaks at CR, LF and CR LF, the last counting once: a, CR, LF, b becomes a, one break, b.
    void text(std::string_view chars) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            if (chars[i] != '\r' && chars[i] != '\n') {
                continue;
            }
            segment(chars.substr(start, i - start));
            explicitBreak();
            if (chars[i] == '\r' && i + 1 < chars.size() && chars[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
        segment(chars.substr(start));
    }

    // Takes the place of a pending break, so a br right after a closed paragraph gives one new
    // line, not two. In single-line text the break is dropped and the words on both sides meet.
    void lineBreak() {
        pendingBreak_ = false;
        if (multiline_) {
            append("\n");
        }
    }

    // A break the text asks for (br or a line feed), as against one between paragraphs.
    void explicitBreak() {
        lineBreak();
        // Set after lineBreak, whose append resets it. It stays false in single-line text, where
        // no break was added that finish could take off.
        endsInBreak_ = multiline_;
    }

    void openParagraph(const Tag& tag) {
        TextFormat format = current();
        if (const std::string_view* align = tag.attribute(kAlignAttribute)) {
            format.align = parseAlign(*align, format.align);
            set(HtmlTextParser::kAlign);
        }
        push(kParagraphTag, std::move(format));
        // The break that starts a paragraph carries its format, which aligns it. An empty
        // paragraph before any text still ends with its break.
        if (!empty_ || pendingBreak_) {
            // Skipped at the very start, so paragraphs a and b give a, one break, b.
            lineBreak();
        }
    }

    void open(const Tag& tag, TextFormat format) {
        // A self-closed element holds no text and gets no closing tag, so its format is not
        // pushed.
        if (!tag.selfClosing) {
            push(tag.kind, std::move(format));
        }
    }

    // Closes the innermost open element of that kind, if one is open.
    void close(std::size_t kind) {
        // The count spares a stray closing tag the walk down a deep stack.
        if (openCount_[kind] == 0) {
            return;
        }
        // Elements opened inside go too: with b then i open, closing b pops both, and the later
        // closing i finds a count of 0 and is ignored. The count checked above ensures that the
        // loop finds its kind.
        while (stack_.back().first != kind) {
            pop();
        }
        pop();
        if (kind == kParagraphTag) {
            // Only noted here, so a paragraph at the end of the text leaves no empty line behind.
            pendingBreak_ = true;
        }
    }

    const TextFormat& current() const { return stack_.back().second; }

    void set(HtmlTextParser::Field field) { fieldsSet_ |= field; }

    HtmlTextParser::Reading finish() {
        // endsInBreak_ means that the last character appended was a line feed, so runs_ has a last
        // run ending in it. Only one is taken off: a and two breaks leave a and one break.
        if (endsInBreak_) {
            // What follows starts on the new line anyway: as an appended paragraph would.
            runs_.back().text.pop_back();
            if (runs_.back().text.empty()) {
                runs_.pop_back();
            }
        }
        return {std::move(runs_), fieldsSet_};
    }

private:
    // Deep enough for the nesting of most markup, so that the stack is allocated once.
    static constexpr std::size_t kStackReserve = 8;

    void push(std::size_t kind, TextFormat format) {
        // push and pop keep openCount_ in step with stack_, which close relies on.
        ++openCount_[kind];
        stack_.push_back({kind, std::move(format)});
    }

    void pop() {
        --openCount_[stack_.back().first];
        stack_.pop_back();
    }

    void segment(std::string_view chars) {
        if (chars.empty()) {
            return;
        }
        if (pendingBreak_) {
            lineBreak();
        }
        append(chars);
    }

    void append(std::string_view chars) {
        empty_ = false;
        endsInBreak_ = false;
        const TextFormat& format = current();
        // Text of an equal format joins the last run, so splitting a text around an entity or an
        // unknown tag does not split its run.
        if (!runs_.empty() && *runs_.back().format == format) {
            runs_.back().text += chars;
        } else {
            runs_.push_back({std::string(chars), format});
        }
    }

    bool multiline_;
    bool empty_;
    bool pendingBreak_;
    bool endsInBreak_ = false;
    // The open elements by tag kind, the base format's first as kOtherTag.
    std::vector<std::pair<std::size_t, TextFormat>> stack_;
    // How many elements of each known tag are open; the last counts the base format's.
    std::array<std::size_t, kOtherTag + 1> openCount_{};
    std::vector<TextRun> runs_;
    unsigned fieldsSet_ = 0;
};

// Applies a known tag; false when the tag is not part of the subset.
bool applyTag(Builder& builder, const Tag& tag) {
    if (tag.kind == kOtherTag) {
        return false;
    }
    if (tag.closing) {
        // A closing br is ignored, as br is never pushed.
        builder.close(tag.kind);
        return true;
    }
    if (tag.kind == kBreakTag) {
        builder.explicitBreak();
        return true;
    }
    if (tag.kind == kParagraphTag) {
        builder.openParagraph(tag);
        if (tag.selfClosing) {
            builder.close(kParagraphTag);
        }
        return true;
    }
    // Starts from the format in force, so attributes not given are inherited.
    TextFormat format = builder.current();
    if (tag.kind == kBoldTag) {
        format.bold = true;
        builder.set(HtmlTextParser::kBold);
    } else if (tag.kind == kItalicTag) {
        format.italic = true;
        builder.set(HtmlTextParser::kItalic);
    } else if (tag.kind == kUnderlineTag) {
        format.underline = true;
        builder.set(HtmlTextParser::kUnderline);
    } else if (tag.kind == kLinkTag) {
        if (const std::string_view* href = tag.attribute(kHrefAttribute)) {
            format.url = *href;
            builder.set(HtmlTextParser::kUrl);
        }
        if (const std::string_view* target = tag.attribute(kTargetAttribute)) {
            format.target = *target;
            builder.set(HtmlTextParser::kTarget);
        }
    } else if (tag.kind == kTextFormatTag) {
        if (const std::string_view* leading = tag.attribute(kLeadingAttribute)) {
            // An unreadable value keeps the inherited leading, yet the field is marked as set.
            format.leading = parseNumber(*leading).value_or(format.leading);
            builder.set(HtmlTextParser::kLeading);
        }
    } else if (tag.kind == kFontTag) {
        if (const std::string_view* face = tag.attribute(kFaceAttribute);
            face != nullptr && !face->empty()) {
            format.font = *face;
            builder.set(HtmlTextParser::kFont);
        }
        if (const std::string_view* color = tag.attribute(kColorAttribute)) {
            format.color = parseColor(*color).value_or(format.color);
            builder.set(HtmlTextParser::kColor);
        }
        if (const std::string_view* size = tag.attribute(kSizeAttribute)) {
            builder.set(HtmlTextParser::kSize);
            if (auto value = parseNumber(*size)) {
                // A sign makes the size relative to the enclosing one: at 12, +2 gives 14 and -20
                // is held at 1, while a plain 600 is held at 512.
                const bool relative =
                    !size->empty() && (size->front() == '+' || size->front() == '-');
                format.size =
                    std::clamp(relative ? format.size + *value : *value, 1.0, kMaxFontSize);
            }
        }
    }
    builder.open(tag, std::move(format));
    return true;
}

}  // namespace

std::vector<TextRun> HtmlTextParser::parse(std::string_view html, const TextFormat& base,
                                           bool multiline) {
    return read(html, base, multiline, false).runs;
}

std::vector<TextRun> HtmlTextParser::parseAppended(std::string_view html, const TextFormat& base,
                                                   bool multiline) {
    return read(html, base, multiline, true).runs;
}

HtmlTextParser::Reading HtmlTextParser::read(std::string_view html, const TextFormat& base,
                                             bool multiline, bool afterParagraph) {
    Builder builder(base, multiline, afterParagraph);
    std::size_t textStart = 0;
    std::size_t i = 0;
    // Hands over the plain text from textStart up to end; each branch below moves textStart past
    // what it has dealt with.
    auto flushText = [&](std::size_t end) {
        if (end > textStart) {
            builder.text(html.substr(textStart, end - textStart));
        }
    };
    while (i < html.size()) {
        if (html[i] == '<') {
            if (auto tag = readTag(html.substr(i))) {
                // Text before the tag takes the format in force before it.
                flushText(i);
                textStart = i;
                // For a tag outside the subset the scan goes on from the next character, with
                // textStart at the '<', so the tag's source shows as text.
                if (applyTag(builder, *tag)) {
                    i += tag->length;
                    textStart = i;
                    continue;
                }
            }
        } else if (html[i] == '&') {
            if (auto entity = readEntity(html.substr(i))) {
                flushText(i);
                // Decoded characters are not scanned again, so an lt entity cannot start a tag,
                // but a decoded line feed still breaks the line.
                builder.text(entity->first);
                i += entity->second;
                textStart = i;
                continue;
            }
        }
        ++i;
    }
    flushText(html.size());
    return builder.finish();
}

}  // namespace platform
