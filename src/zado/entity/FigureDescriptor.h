#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zado::entity {

// A player's look: seventeen integers, one per slot, in this fixed order. A part slot holds the
// row of its item in the figure catalogue, or -1 for none; the suit also -2 for the placeholder
// suit, the inner ornament 1 for the VIP mark, the background -2 for the regular picture.
enum FigureSlot : std::size_t {
    kYuanXing,
    kFaXing,
    kYanJing,
    kBiZi,
    kZui,
    kEr,
    kYiFu,
    kKuZi,
    kXie,
    kShiPin,
    kNeiShiPin,
    kTaoZhuang,
    kErHuan,
    kXiangLian,
    kWeiJin,
    kWenShen,
    kBeiJing,
};

inline constexpr std::size_t kFigureSlotCount = 17;
using FigureValues = std::array<int, kFigureSlotCount>;
// What the figure composer draws: every slot but the background.
using FigureParts = std::array<int, kFigureSlotCount - 1>;

inline constexpr int kVipMark = 1;

// A descriptor value under its name in one of the messages and replies that carry figures.
struct NamedSlot {
    std::string_view name;
    FigureSlot slot;
};

struct FigureCarriers {
    static const std::array<NamedSlot, kFigureSlotCount> kLoginInfo;
    static const std::array<NamedSlot, kFigureSlotCount> kPersonalInfo;
    static const std::array<NamedSlot, kFigureSlotCount> kLeaderboard;
    // After the "uid" field.
    static const std::array<NamedSlot, kFigureSlotCount> kWebSave;
    // After the "uid" field; the body model is not sent.
    static const std::array<NamedSlot, kFigureSlotCount - 1> kSocketSave;
    // The first figure's registration text, joined by "_".
    static const std::array<FigureSlot, 7> kFirstFigure;
};

// The seat figure string of the table messages: the seventeen values joined by ";",
// optionally followed by ";" and the pet string.
struct SeatFigure {
    FigureValues values{};
    std::string petFigureStr;

    // Nothing for an empty text. A missing or non-numeric value reads 0, so a short string
    // draws item 0 in its missing slots; fields after the pet string are ignored.
    static std::optional<SeatFigure> read(std::string_view text);
};

// The composer's share of a descriptor.
FigureParts partsOf(const FigureValues& values);

}  // namespace zado::entity
