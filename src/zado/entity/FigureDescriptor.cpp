/*
 * Defines the name tables that tie figure slots to message fields, and converts figures between
 * their forms. The tables for the leaderboard and the socket save are derived from the two they
 * resemble, so a name changed in a source table changes there too. SeatFigure::read fills the
 * values by position, and partsOf cuts them down for the composer; both rely on the order of the
 * FigureSlot enum.
 */
#include "zado/entity/FigureDescriptor.h"

#include <algorithm>

#include "zado/util/NumberText.h"
#include "zado/util/TextParts.h"

namespace zado::entity {

// Row i must describe slot i, because kSocketSave looks rows up here by slot number.
const std::array<NamedSlot, kFigureSlotCount> FigureCarriers::kLoginInfo = {{
    {"yuanXing", kYuanXing},
    {"faXing", kFaXing},
    {"yanJing", kYanJing},
    {"biZi", kBiZi},
    {"zui", kZui},
    {"er", kEr},
    {"yiFu", kYiFu},
    {"kuZi", kKuZi},
    {"xie", kXie},
    {"shiPin", kShiPin},
    {"neiShiPin", kNeiShiPin},
    {"taoZhuang", kTaoZhuang},
    {"erHuan", kErHuan},
    {"xiangLian", kXiangLian},
    {"weiJin", kWeiJin},
    {"wenShen", kWenShen},
    {"beiJing", kBeiJing},
}};

const std::array<NamedSlot, kFigureSlotCount> FigureCarriers::kPersonalInfo = {{
    {"Yuanxing", kYuanXing},
    {"Faxing", kFaXing},
    {"Yanjing", kYanJing},
    {"Bizi", kBiZi},
    {"Zui", kZui},
    {"Er", kEr},
    {"Yifu", kYiFu},
    {"Kuzi", kKuZi},
    {"Xie", kXie},
    {"Shipin", kShiPin},
    {"Neishipin", kNeiShiPin},
    {"Taozhuang", kTaoZhuang},
    {"Erhuan", kErHuan},
    {"Xianglian", kXiangLian},
    {"Weijin", kWeiJin},
    {"Wenshen", kWenShen},
    {"Beijing", kBeiJing},
}};

const std::array<NamedSlot, kFigureSlotCount> FigureCarriers::kWebSave = {{
    {"yuanxing", kYuanXing},
    {"faxing", kFaXing},
    {"yanjing", kYanJing},
    {"bizi", kBiZi},
    {"zui", kZui},
    {"er", kEr},
    {"yifu", kYiFu},
    {"kuzi", kKuZi},
    {"xie", kXie},
    {"shipin", kShiPin},
    {"neishipin", kNeiShiPin},
    {"taozhuang", kTaoZhuang},
    {"erhuan", kErHuan},
    {"xianglian", kXiangLian},
    {"weijin", kWeiJin},
    {"wenshen", kWenShen},
    {"beijing", kBeiJing},
}};

// The leaderboard writes the web save's names but for the body model's.
const std::array<NamedSlot, kFigureSlotCount> FigureCarriers::kLeaderboard = [] {
    // Definitions in one source file initialise from top to bottom, so kWebSave is ready to be
    // copied. Indexing by kYuanXing works because that row comes first, as in the enum.
    auto names = kWebSave;
    names[kYuanXing].name = "yuanXing";
    return names;
}();

// The socket save writes the login message's names, in an order of its own.
const std::array<NamedSlot, kFigureSlotCount - 1> FigureCarriers::kSocketSave = [] {
    constexpr std::array<FigureSlot, kFigureSlotCount - 1> order = {
        kYanJing, kBiZi,      kEr,        kZui,    kFaXing,    kYiFu,   kKuZi,    kXie,
        kShiPin,  kNeiShiPin, kTaoZhuang, kErHuan, kXiangLian, kWeiJin, kWenShen, kBeiJing};
    std::array<NamedSlot, kFigureSlotCount - 1> names{};
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The slot is copied along with the name, so position and slot may differ: order[0] is
        // kYanJing, slot 2, which makes names[0] the "yanJing" row.
        names[i] = kLoginInfo[order[i]];
    }
    return names;
}();

const std::array<FigureSlot, 7> FigureCarriers::kFirstFigure = {
    kYuanXing, kFaXing, kYanJing, kBiZi, kZui, kEr, kTaoZhuang};

std::optional<SeatFigure> SeatFigure::read(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const util::TextParts fields(text, ';');
    SeatFigure seat;
    for (std::size_t slot = 0; slot < kFigureSlotCount; ++slot) {
        seat.values[slot] = util::NumberText::leadingInt(fields.at(slot));
    }
    // Fields 0 to 16 are the values, which leaves index 17 for the pet string.
    seat.petFigureStr = std::string(fields.at(kFigureSlotCount));
    return seat;
}

FigureParts partsOf(const FigureValues& values) {
    FigureParts parts{};
    // Copies indexes 0 to 15 and leaves out 16, kBeiJing. This holds only while the background is
    // the last slot of the enum.
    std::copy_n(values.begin(), parts.size(), parts.begin());
    return parts;
}

}  // namespace zado::entity
