#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/CharacterRestriction.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/ParsedHtml.h"
#include "platform/display/TextFormat.h"
#include "platform/display/TextLayout.h"
#include "platform/loop/Signal.h"

namespace platform {
class Stage;
}

namespace platform {

// A box of text: plain or the HTML subset, dynamic or typed into. Character indices count
// code points; paragraphs are separated by '\n'. The text lies 2 pixels inside the box.
class TextField : public DisplayObject {
public:
    static constexpr double kGutter = 2;
    // Named events: "change" after every edit by the user (not by setters), "focusIn" and
    // "focusOut" as the field gains and loses the keyboard, "enter" on the Enter key.
    static constexpr const char* kChangeEvent = "change";
    static constexpr const char* kFocusInEvent = "focusIn";
    static constexpr const char* kFocusOutEvent = "focusOut";
    static constexpr const char* kEnterEvent = "enter";

    enum class Type { Dynamic, Input };
    // None keeps the box; the others fit it to the text, keeping the left edge, the centre or
    // the right edge in place (with word wrap only the height follows).
    enum class AutoSize { None, Left, Center, Right };

    TextField();
    ~TextField() override;
    std::string className() const override { return "TextField"; }
    bool isInteractive() const override { return true; }

    // Content.
    std::string text() const;
    void setText(std::string_view text);
    std::string htmlText() const;
    void setHtmlText(std::string_view html);
    // Adds at the end, laying out only the paragraphs that change. Appended HTML reads as if
    // it followed htmlText(): it starts on a new line unless the field is empty.
    void appendText(std::string_view text);
    void appendHtmlText(std::string_view html);
    void appendHtmlText(const ParsedHtml& html);
    // Replaces the characters [begin, end) by text in the format of the first replaced one.
    void replaceText(std::size_t begin, std::size_t end, std::string_view text);
    std::size_t length() const;
    // Whether the field holds no text, without laying anything out (a log's trims never empty it).
    bool empty() const { return runs_.empty(); }
    const std::vector<TextRun>& runs() const;
    // What the field shows: the text, or one "*" per character for a password field.
    std::string displayedText() const;

    // Format of text set through setText and typed text of an empty field.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& format);
    // Applies a format to the characters [begin, end) (the whole text by default).
    void setTextFormat(const TextFormat& format, std::size_t begin = 0,
                       std::size_t end = static_cast<std::size_t>(-1));

    // Box and behaviour.
    void setWidth(double width) override;
    void setHeight(double height) override;
    double boxWidth() const;
    double boxHeight() const;
    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    bool multiline() const { return multiline_; }
    void setMultiline(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize mode);
    // Kept for the screens that set it; touch screens offer no text selection, so it changes
    // nothing drawn or hit.
    bool selectable() const { return selectable_; }
    void setSelectable(bool on) { selectable_ = on; }
    bool border() const { return border_; }
    void setBorder(bool on);
    uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(uint32_t rgb);
    bool background() const { return background_; }
    void setBackground(bool on);
    uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(uint32_t rgb);
    const std::optional<GlowFilter>& glow() const { return glow_; }
    void setGlow(std::optional<GlowFilter> glow);

    // Typing rules of an input field; setters of the text ignore them. maxChars 0 = no limit.
    std::size_t maxChars() const { return maxChars_; }
    void setMaxChars(std::size_t count) { maxChars_ = count; }
    const std::optional<std::string>& restrict() const { return restrictPattern_; }
    void setRestrict(std::optional<std::string> pattern);
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool on);

    // Measures of the laid-out text.
    double textWidth() const;
    double textHeight() const;
    std::size_t numLines() const;
    // Line indices count from 0; out of range gives empty metrics, offset and length 0.
    LineMetrics getLineMetrics(std::size_t line) const;
    std::size_t getLineOffset(std::size_t line) const { return getLineMetrics(line).offset; }
    std::size_t getLineLength(std::size_t line) const { return getLineMetrics(line).length; }
    std::string getLineText(std::size_t line) const;
    // The character at a point of the field's coordinates, if any.
    std::optional<std::size_t> getCharIndexAtPoint(double x, double y) const;

    // Vertical scrolling by lines, counted from 1.
    std::size_t scrollV() const;
    void setScrollV(std::size_t line);
    std::size_t maxScrollV() const;
    std::size_t bottomScrollV() const;

    // Makes the field a log: after each append it scrolls to its end and keeps at most
    // linesAbove display lines above its last page, the oldest going first. Both are done when
    // the field is next read or drawn, so lines dropped before then are never laid out.
    void keepAsLog(std::size_t linesAbove);

    // Reports the href of a link the player taps.
    Subscription onLink(std::function<void(const std::string&)> handler) {
        return link_.connect(std::move(handler));
    }

    // Editing by the player (the stage calls these for the focused field): filtered by the
    // restriction, cut at maxChars, each raising "change" when something changed.
    void typeText(std::string_view utf8);
    void typeBackspace();
    void typeEnter();
    bool hasFocus() const;

    void paintContent(cairo_t* cr) const override;

protected:
    Rectangle contentBounds() const override { return {0, 0, boxWidth(), boxHeight()}; }
    bool contentContains(Point local) const override { return contentBounds().contains(local); }
    void onHidden() override;

private:
    friend class Stage;

    // Sets a field that changes the layout of the text, laying out again only on a change.
    template <typename T, typename V>
    void assignLayout(T& field, V&& value) {
        if (field != value) {
            field = std::forward<V>(value);
            contentChanged();
        }
    }
    // Where runs appended after the layout was made start: they are laid out when next read.
    struct RunPosition {
        std::size_t run = 0;
        std::size_t byte = 0;
    };

    const TextLayout& layout() const;
    // laidOut as TextLayout takes it.
    std::unique_ptr<TextLayout> makeLayout(std::vector<ParagraphLayout> laidOut = {}) const;
    std::vector<TextRun> runsFrom(RunPosition start) const;
    const TextFormat& endFormat() const;
    // After a change of the whole text or of its layout.
    void contentChanged();
    void appendRuns(std::vector<TextRun> runs);
    // The box and the scroll position follow the text when next read, or at once for a box
    // whose left edge moves with its width.
    void refit();
    // Readers are const; what they settle is what an eager refit would have set before.
    void settle() const { const_cast<TextField*>(this)->settleNow(); }
    void settleNow();
    void trimLog();
    // Drops the first chars characters (fewer than the text holds), keeping what layout stays.
    void dropFront(std::size_t chars);
    void applyAutoSize();
    double scrollOffset() const;
    std::size_t visibleLinesFrom(std::size_t firstLine) const;
    double visibleRoom() const;
    void handleTap(Point local);
    void normalizeRuns();

    // The one copy of the text, which the layout reads again for the paragraphs it lays out anew.
    std::vector<TextRun> runs_;
    std::size_t length_ = 0;
    TextFormat defaultFormat_;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    Type type_ = Type::Dynamic;
    bool multiline_ = false;
    bool wordWrap_ = false;
    AutoSize autoSize_ = AutoSize::None;
    bool selectable_ = true;
    bool border_ = false;
    uint32_t borderColor_ = 0x000000;
    bool background_ = false;
    uint32_t backgroundColor_ = 0xFFFFFF;
    std::optional<GlowFilter> glow_;
    std::size_t maxChars_ = 0;
    std::optional<std::string> restrictPattern_;
    std::optional<CharacterRestriction> restriction_;
    bool password_ = false;
    std::size_t scrollV_ = 1;
    mutable std::unique_ptr<TextLayout> layout_;
    // The layout given up by the last change of the whole text, cleared, for the next layout
    // to be made in: a label set again and again keeps its pango layout.
    mutable std::unique_ptr<TextLayout> spareLayout_;
    mutable std::optional<RunPosition> pendingFrom_;
    std::size_t pendingBreaks_ = 0;
    bool unsettled_ = false;
    std::optional<std::size_t> logLinesAbove_;
    bool followEnd_ = false;
    bool trimPending_ = false;
    Signal<const std::string&> link_;
    Subscription tapListener_;
    Stage* focusStage_ = nullptr;
};

}  // namespace platform
