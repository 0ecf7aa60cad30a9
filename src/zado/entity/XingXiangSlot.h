#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zado::entity {

// The seventeen slots of the figure descriptor, in its fixed order.
enum class XingXiangSlot : std::size_t {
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

// The words by which item records and the web service name the slots: the body model's
// "yuanxing", then the sixteen item type words.
class XingXiangSlots {
public:
    static constexpr std::size_t kCount = 17;
    static constexpr std::array<std::string_view, kCount> kWords = {
        "yuanxing", "faxing",    "yanjing", "bizi",    "zui",       "er",
        "yifu",     "kuzi",      "xie",     "shipin",  "neishipin", "taozhuang",
        "erhuan",   "xianglian", "weijin",  "wenshen", "beijing"};

    static constexpr std::size_t index(XingXiangSlot slot) {
        return static_cast<std::size_t>(slot);
    }
    static constexpr std::string_view word(XingXiangSlot slot) { return kWords[index(slot)]; }
    // The slot an item of this type fills; none for the body model's word and for any word
    // that names no item type, so that such a text never reaches an address or a store name.
    static std::optional<XingXiangSlot> ofItemType(std::string_view itemType);
};

}  // namespace zado::entity
