/*
 * Turns texts into coloured HTML paragraphs. Judge lines get their colour from judgeColor() and
 * then pass through line(), which wraps the text as one font run in one paragraph; chaShaLine()
 * skips the choice and uses a fixed colour. The banners are put together from the same HtmlLine
 * pieces, and no state is kept between calls.
 */
#include "zado/ui/tablechat/ChatLineFormat.h"

#include <array>
#include <utility>

#include "zado/ui/tablechat/HtmlLine.h"
#include "zado/util/ZadoTextGameConst.h"

namespace zado::ui::tablechat {
namespace {

using Phrase = std::pair<std::string_view, std::string_view>;

// Tested in this order; the first phrase found decides.
constexpr std::array<Phrase, 9> kPhrases = {{{"号玩家身份是", "#7a5f96"},
                                             {"号玩家出局留言时间", "#a0a015"},
                                             {"号是卧底", "#a14482"},
                                             {"号是侦探", "#a14482"},
                                             {"号是医生", "#a14482"},
                                             {"号是狙击手", "#a14482"},
                                             {"投给了", "#5656b0"},
                                             {"号玩家被公投出局", "#5656b0"},
                                             {"号玩家暴卧底", "#7a5f96"}}};

constexpr const char* kHeaderFirst = "【团队内玩家可见】";
constexpr const char* kHeaderSecond = "【红钻切麦功能每次消费20个金豆】";
constexpr const char* kRoleLine =
    "8-11人为2侦探2卧底配置，12-14人为3侦探3卧底配置，15-16人为4侦探4卧底配置。";
constexpr const char* kVersion3RoleLine =
    "13-14人为2侦探3卧底1医生1狙击配置,15-16人为3侦探4卧底1医生1狙击配置。";

}  // namespace

// The order of the table decides, not the place in the text: "2号投给了5号，5号是卧底" gets "#a14482",
// because "号是卧底" is tested before "投给了". The result views a constant, so it stays valid after the
// text is gone.
std::string_view ChatLineFormat::judgeColor(std::string_view text) {
    for (const auto& [phrase, color] : kPhrases) {
        if (text.find(phrase) != std::string_view::npos) {
            return color;
        }
    }
    return ChatLineFormat::kDefaultColor;
}

std::string ChatLineFormat::line(std::string_view color, std::string_view text) {
    return HtmlLine::paragraph(HtmlLine::font(color, "+1", text));
}

std::string ChatLineFormat::judgeLine(std::string_view text) {
    return line(judgeColor(text), text);
}

std::string ChatLineFormat::chaShaLine(std::string_view text) {
    return line(kChaShaColor, text);
}

// The brackets and the rule are three runs inside one paragraph, so they read as a single line.
std::string ChatLineFormat::tableBanner(bool voice) {
    const char* rule = voice ? "8人以上并无人排麦，则开始游戏。" : "8人以上房主可以选择开始游戏。";
    return HtmlLine::paragraph(HtmlLine::font("#06e1ef", "+1", "【") +
                               HtmlLine::font("#06e1ef", "+1", rule) +
                               HtmlLine::font("#06e1ef", "+1", "】"));
}

// Each line() call makes its own paragraph, so the banner has three; only the last depends on the
// table id.
std::string ChatLineFormat::teamBanner(int tableId) {
    return line("#06e1ef", kHeaderFirst) + line("#F82323", kHeaderSecond) +
           line("#81960b",
                util::ZadoTextGameConst::isVersion3Table(tableId) ? kVersion3RoleLine : kRoleLine);
}

}  // namespace zado::ui::tablechat
