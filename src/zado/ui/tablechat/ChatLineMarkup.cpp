/*
 * Builds chat markup from string views into a string that owns its characters. The line and banner
 * methods end in the run-list paragraph(), which skips empty runs and passes the other texts
 * through shownPart() to limit their length. Judge lines first get their colour from
 * judgeColour(), and the team banner joins three paragraphs. No state is held, so the input views
 * need to live only for the call.
 */
#include "zado/ui/tablechat/ChatLineMarkup.h"

#include <array>
#include <utility>

#include "platform/display/Utf8.h"

namespace zado::ui::tablechat {

namespace {

constexpr std::string_view kBannerColour = "#06e1ef";

// Phrase and colour, the first match wins.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kJudgeColours{{
    {"号玩家身份是", "#7a5f96"},
    {"号玩家出局留言时间", "#a0a015"},
    {"号是卧底", "#a14482"},
    {"号是侦探", "#a14482"},
    {"号是医生", "#a14482"},
    {"号是狙击手", "#a14482"},
    {"投给了", "#5656b0"},
    {"号玩家被公投出局", "#5656b0"},
    {"号玩家暴卧底", "#7a5f96"},
}};

std::string bracketed(std::string_view text) {
    return ChatLineMarkup::paragraph(
        {{kBannerColour, "【"}, {kBannerColour, text}, {kBannerColour, "】"}});
}

// The run's first kMaxRunChars characters, less an entity or a tag that the cut would split.
std::string_view shownPart(std::string_view text) {
    // A character takes at least one byte: a run this short is never cut.
    if (text.size() <= ChatLineMarkup::kMaxRunChars) {
        return text;
    }
    const std::size_t cut = platform::Utf8::byteOffset(text, ChatLineMarkup::kMaxRunChars);
    // Bytes and characters differ: 200 Chinese characters take 600 bytes, so they get past the
    // size test above, yet they are returned whole because the offset falls at the end.
    if (cut == text.size()) {
        return text;
    }
    std::string_view kept = text.substr(0, cut);
    // Looks for the last '&' or '<' that was kept and checks whether its ';' or '>' was kept too.
    // With "&amp;" starting after 498 characters, the cut leaves "&a" without a ';', so both go
    // and 498 characters remain.
    const std::size_t opened = kept.find_last_of("&<");
    if (opened != std::string_view::npos &&
        kept.find(kept[opened] == '&' ? ';' : '>', opened) == std::string_view::npos) {
        kept = kept.substr(0, opened);
    }
    return kept;
}

}  // namespace

std::string ChatLineMarkup::paragraph(std::initializer_list<Run> runs, std::string_view size) {
    constexpr std::string_view kOpen = "<p>";
    constexpr std::string_view kClose = "</p>";
    constexpr std::string_view kFontParts = "<font size=\"\" color=\"\"></font>";
    // Every line of the table's chat comes here: the markup is written into one buffer.
    std::size_t length = kOpen.size() + kClose.size();
    for (const Run& run : runs) {
        // Gives an upper bound, as empty and cut runs add less. "hello" in a 7-byte colour at size
        // "+1" needs 3 + 4 + 30 + 2 + 7 + 5 = 51 bytes, exactly the length of its paragraph.
        length += kFontParts.size() + size.size() + run.colour.size() + run.text.size();
    }
    std::string html;
    html.reserve(length);
    html += kOpen;
    for (const Run& run : runs) {
        // The paragraph tags remain even when all the runs are empty, which gives "<p></p>".
        if (run.text.empty()) {
            continue;
        }
        html += "<font size=\"";
        html += size;
        html += "\" color=\"";
        html += run.colour;
        html += "\">";
        html += shownPart(run.text);
        html += "</font>";
    }
    html += kClose;
    return html;
}

std::string ChatLineMarkup::paragraph(std::string_view colour, std::string_view text,
                                      std::string_view size) {
    return paragraph({{colour, text}}, size);
}

std::string_view ChatLineMarkup::judgeColour(std::string_view text) {
    for (const auto& [phrase, colour] : kJudgeColours) {
        if (text.find(phrase) != std::string_view::npos) {
            return colour;
        }
    }
    return ChatLineMarkup::kOtherJudgeColour;
}

std::string ChatLineMarkup::judgeLine(std::string_view text) {
    // The colour is judged on the full text, so a phrase beyond the cut at kMaxRunChars still
    // counts.
    return paragraph(judgeColour(text), text);
}

std::string ChatLineMarkup::teamSuggestionLine(std::string_view text) {
    return paragraph(kTeamSuggestionColour, text);
}

std::string ChatLineMarkup::voiceTableBanner() {
    return bracketed("8人以上并无人排麦，则开始游戏。");
}

std::string ChatLineMarkup::textTableBanner() {
    return bracketed("8人以上房主可以选择开始游戏。");
}

std::string ChatLineMarkup::teamBanner(bool version3Table) {
    constexpr std::string_view kOrdinary =
        "8-11人为2侦探2卧底配置，12-14人为3侦探3卧底配置，15-16人为4侦探4卧底配置。";
    constexpr std::string_view kVersion3 =
        "13-14人为2侦探3卧底1医生1狙击配置,15-16人为3侦探4卧底1医生1狙击配置。";
    return paragraph({{kBannerColour, "【团队内玩家可见】"}}) +
           paragraph({{"#F82323", "【红钻切麦功能每次消费20个金豆】"}}) +
           paragraph({{"#81960b", version3Table ? kVersion3 : kOrdinary}});
}

}  // namespace zado::ui::tablechat
