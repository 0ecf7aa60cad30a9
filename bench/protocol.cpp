// Cutting and parsing a stream of typical table messages, beside a bare pugixml parse of the same
// texts. Run: build/bench_protocol
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "zado/socketdata/ReceiveBuffer.h"
#include "zado/socketdata/XmlDataHelper.h"
#include "zado/util/ApplicationConst.h"

namespace {

using zado::socketdata::ReceiveBuffer;
using zado::socketdata::XmlDataHelper;

// Builds a message whose fields are numbered by position, so {"12", "f7"} under ServerOverSay
// becomes <ServerOverSay><root><c0>12</c0><c1>f7</c1></root></ServerOverSay>. Values go in
// unescaped, so they must not contain markup characters such as < or &.
std::string numbered(const std::string& kind, const std::vector<std::string>& values) {
    std::string text = "<" + kind + "><root>";
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string name = "c" + std::to_string(i);
        text += "<" + name + ">" + values[i] + "</" + name + ">";
    }
    return text + "</root></" + kind + ">";
}

// Joins head, count copies of value, and tail into one field list. With one head value, 16 repeats
// and two tail values, the message gets 19 fields, c0 to c18.
std::vector<std::string> repeated(std::vector<std::string> head, std::size_t count,
                                  const std::string& value, std::vector<std::string> tail) {
    head.insert(head.end(), count, value);
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The messages of a night and a day at a full table, without chat.
std::vector<std::string> tableMessages() {
    // Twelve messages, so a stream of 100 copies holds 1200. The texts are fixed, which keeps the
    // input the same from run to run.
    return {
        numbered("ServerFaGuanMess", {"12", "3号、12号玩家被击倒了", "f1"}),
        numbered("ServerHeiTianSync", repeated({"12"}, 16, "9f3c2a", {"0", "f2"})),
        numbered("ServerZevEduPiao", {"12", "2", "11", "f3"}),
        numbered("ServerTanChuMess", {"12", "100042", "杀人成功", "f4"}),
        numbered("ServerGameState", {"12", "baitian", "f5"}),
        numbered("ServerBaiTianFaYan", {"12", "100042", "2", "live100042", "e81b", "f6"}),
        numbered("ServerOverSay", {"12", "100042", "f7"}),
        numbered("ServerTouPiaoTimeSync", repeated({"12"}, 16, "77ab01", {"f8"})),
        numbered("ServerPKChairId", {"12", "3,7", "f9"}),
        numbered("BackWanJiaGameState", {"12", "1", "f10"}),
        numbered("ServerBiaoQingMessage", {"12", "4", "100044", "JingYaBQ", "f11"}),
        numbered("InjectInfo", {"12", "1,5,", "f12"}),
    };
}

std::vector<std::string> chatMessages() {
    // Both messages carry an empty value, one in the middle and one at the end, so empty elements
    // are part of the measured work.
    return {
        numbered("ServerChat", {"12", "3", "", "玩家三", "0", "我是好人，投2号", "家族"}),
        numbered("ServerTeamChat", {"12", "1", "0", "1号:刀5号", ""}),
    };
}

// Every message is followed by the end marker and a line break. The break lies after the marker,
// so a cutter sees it at the front of the next text, and the last one is left over without a
// marker.
std::string stream(const std::vector<std::string>& messages, std::size_t copies) {
    std::string bytes;
    for (std::size_t i = 0; i < copies; ++i) {
        for (const std::string& message : messages) {
            bytes += message;
            bytes += "</over>\r\n";
        }
    }
    return bytes;
}

void cutAndParse(benchmark::State& state, const std::vector<std::string>& messages) {
    // This is shared static state, not an argument of the parser, so it is set here to the same
    // variant that the parser is given below.
    zado::util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    const std::string bytes = stream(messages, 100);
    const XmlDataHelper parser{zado::util::TableVariant::of("yuyin")};
    // The stream is fed in pieces of this size regardless of message borders, so a piece can end
    // inside a tag, a Chinese character or the end marker.
    constexpr std::size_t kReadSize = 4096;
    std::size_t parsed = 0;
    for (auto _ : state) {
        // A new buffer for each pass keeps the line break left at the end of one pass out of the
        // next.
        ReceiveBuffer buffer;
        for (std::size_t offset = 0; offset < bytes.size(); offset += kReadSize) {
            // The reference is not const because each text is moved into the parser below.
            for (std::string& text :
                 buffer.append(std::string_view(bytes).substr(offset, kReadSize)).messages) {
                auto message = parser.dateHelper(std::move(text));
                benchmark::DoNotOptimize(message);
                // Only messages the parser yields are counted, so refused ones would lower the
                // reported item rate.
                parsed += message ? 1 : 0;
            }
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(parsed));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_CutAndParseTableMessages(benchmark::State& state) {
    cutAndParse(state, tableMessages());
}
BENCHMARK(BM_CutAndParseTableMessages);

void BM_CutAndParseChatMessages(benchmark::State& state) {
    cutAndParse(state, chatMessages());
}
BENCHMARK(BM_CutAndParseChatMessages);

// Cutting alone, to tell the framing's share from the parser's.
void BM_CutTableMessages(benchmark::State& state) {
    const std::string bytes = stream(tableMessages(), 100);
    constexpr std::size_t kReadSize = 4096;
    std::size_t cut = 0;
    for (auto _ : state) {
        ReceiveBuffer buffer;
        for (std::size_t offset = 0; offset < bytes.size(); offset += kReadSize) {
            // The texts are counted and dropped unparsed. One pass covers the same bytes as a pass
            // of the cut and parse run, so the times of the two can be set side by side.
            cut += buffer.append(std::string_view(bytes).substr(offset, kReadSize)).messages.size();
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(cut));
}
BENCHMARK(BM_CutTableMessages);

// Parsing alone: the texts already cut, each copied into the parser as the buffer hands it over.
void BM_ParseTableMessages(benchmark::State& state) {
    const std::vector<std::string> messages = tableMessages();
    const XmlDataHelper parser{zado::util::TableVariant::of("yuyin")};
    std::size_t parsed = 0;
    for (auto _ : state) {
        // A hundred rounds match the hundred copies in the stream, so one iteration handles as
        // many messages here as in the runs that cut.
        for (std::size_t copy = 0; copy < 100; ++copy) {
            for (const std::string& text : messages) {
                auto message = parser.dateHelper(text);
                benchmark::DoNotOptimize(message);
                ++parsed;
            }
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(parsed));
}
BENCHMARK(BM_ParseTableMessages);

// What the client's cutting and parsing does, written plainly: cut at the end marker, check
// the UTF-8, trim, parse with pugixml and copy the kind and the fields (the first-child texts
// of the elements below the root's children). The like-for-like reference of the cut+parse.
bool validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The leading bits give the length of the character: 号 starts with 0xE5, and 0xE5 >> 4 is
        // 14, so it takes 3 bytes. A stray continuation byte such as 0x8F matches no case and
        // gives 0.
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        // The length is checked against the end first, so the loop below never reads past the
        // text, and a character cut short is refused.
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// The result is a view into the argument, valid only while the underlying string is unchanged.
// Text of nothing but white space gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

void BM_PlainCutAndParseTableMessages(benchmark::State& state) {
    const std::string bytes = stream(tableMessages(), 100);
    constexpr std::size_t kReadSize = 4096;
    constexpr std::string_view kEnd = "</over>";
    std::size_t parsed = 0;
    for (auto _ : state) {
        // Holds the unfinished tail of one read until the next read completes it.
        std::string pending;
        for (std::size_t offset = 0; offset < bytes.size(); offset += kReadSize) {
            pending.append(std::string_view(bytes).substr(offset, kReadSize));
            std::size_t start = 0;
            // The search begins at the front of the kept tail, so a marker split between reads,
            // "</ov" and then "er>", is found once both halves are in.
            for (std::size_t end = pending.find(kEnd); end != std::string::npos;
                 end = pending.find(kEnd, start)) {
                const std::string_view text =
                    trimmed(std::string_view(pending).substr(start, end - start));
                // Moved on before the checks, because a skipped text would otherwise leave the
                // search finding the same marker forever.
                start = end + kEnd.size();
                if (text.empty() || !validUtf8(text)) {
                    continue;
                }
                // The in-place parse writes into its buffer and the document keeps pointing there.
                // The copy leaves pending intact, and being declared before doc it outlives it.
                std::string message(text);
                pugi::xml_document doc;
                if (!doc.load_buffer_inplace(message.data(), message.size(),
                                             pugi::parse_default | pugi::parse_embed_pcdata,
                                             pugi::encoding_utf8)) {
                    continue;
                }
                // This is the element named after the message kind. The element called root is its
                // child, the group in the loop below, and the fields are one level further down.
                const pugi::xml_node root = doc.first_child();
                std::string kind = root.name();
                std::vector<std::string> fields;
                for (const pugi::xml_node group : root.children()) {
                    for (const pugi::xml_node field : group.children()) {
                        // An empty element gives an empty string, so later fields keep their
                        // positions. The text is copied out before the document is destroyed.
                        fields.emplace_back(field.text().get());
                    }
                }
                benchmark::DoNotOptimize(kind);
                benchmark::DoNotOptimize(fields);
                ++parsed;
            }
            // Erasing once per read, after the loop, keeps start and the views valid while cutting
            // and shifts the tail only once. Without a marker start is 0 and nothing is removed.
            pending.erase(0, start);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(parsed));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PlainCutAndParseTableMessages);

// The same texts, already cut, through pugixml alone: the floor that the protocol is held to.
void BM_BarePugixmlParse(benchmark::State& state) {
    const std::vector<std::string> messages = tableMessages();
    std::size_t parsed = 0;
    for (auto _ : state) {
        for (std::size_t copy = 0; copy < 100; ++copy) {
            for (const std::string& text : messages) {
                pugi::xml_document doc;
                // load_buffer parses a copy of its own, so the same text can be used again in each
                // round. No trimming or copying out of fields is timed here.
                benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
                ++parsed;
            }
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(parsed));
}
BENCHMARK(BM_BarePugixmlParse);

}  // namespace

BENCHMARK_MAIN();
