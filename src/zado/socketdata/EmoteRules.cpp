/*
 * Answers what happens when a player sends an emote, by looking its name up in two fixed tables:
 * free emotes with a grade limit and paid magic emotes. `decide` ties the lookups together and
 * adds the player's seat, grade and beans. The tables are compile-time constants, so each answer
 * depends on the arguments alone.
 */
#include "zado/socketdata/EmoteRules.h"

#include <algorithm>
#include <array>

namespace zado::socketdata {
namespace {

struct PlainEmote {
    std::string_view name;
    // The grade must be above this.
    std::int32_t gradeAbove;
};

constexpr std::array<PlainEmote, 15> kPlainEmotes{{
    {"JingYaBQ", 15},
    {"HaiXiuBQ", 15},
    {"ChuHanBQ", 15},
    {"ChongBaiBQ", 15},
    {"ChiFanBQ", 15},
    {"GanBeiBQ", 10},
    {"FenNuBQ", 10},
    {"DingZhuBQ", 10},
    {"DaXiaoBQ", 10},
    {"DaKuBQ", 10},
    {"ShuiJiaoBQ", 5},
    {"JianXiaoBQ", 5},
    {"DaoMeiBQ", 5},
    {"DanTiaoBQ", 5},
    {"ChangGeBQ", 5},
}};

constexpr std::array<std::string_view, 9> kMagicEmotes{
    "YingXiongBQ", "TiaoChuLaiBQ", "TaiTanBaiBQ", "ManManShuoBQ", "QinPeiBQ",
    "LiYouBQ",     "XiaDaDeBQ",    "JiuMingYaBQ", "YuanYuanBQ"};

const PlainEmote* findPlain(std::string_view name) {
    const auto found = std::find_if(kPlainEmotes.begin(), kPlainEmotes.end(),
                                    [&](const PlainEmote& emote) { return emote.name == name; });
    return found == kPlainEmotes.end() ? nullptr : &*found;
}

}  // namespace

bool EmoteRules::isMagic(std::string_view name) {
    return std::find(kMagicEmotes.begin(), kMagicEmotes.end(), name) != kMagicEmotes.end();
}

std::optional<std::int32_t> EmoteRules::gradeAbove(std::string_view name) {
    const PlainEmote* plain = findPlain(name);
    return plain ? std::optional<std::int32_t>(plain->gradeAbove) : std::nullopt;
}

bool EmoteRules::isKnown(std::string_view name) {
    return isMagic(name) || findPlain(name);
}

// The order of the checks picks the answer: an unknown name gives Unknown even to a player without
// a seat, and NotSeated comes before any lack of beans or grade.
EmoteRules::Decision EmoteRules::decide(std::string_view name, bool seated, std::int32_t grade,
                                        double goldBeans) {
    if (!isKnown(name)) {
        return Decision::Unknown;
    }
    if (!seated) {
        return Decision::NotSeated;
    }
    if (isMagic(name)) {
        // Exactly 2 beans are enough; 1.5 gives LacksBeans.
        return goldBeans >= MAGIC_COST ? Decision::SendMagic : Decision::LacksBeans;
    }
    // The pointer can't be null: the name is known and not magic, so it is in kPlainEmotes.
    // "GanBeiBQ" needs grade 11, since 10 is not above 10.
    return grade > findPlain(name)->gradeAbove ? Decision::SendPlain : Decision::GradeTooLow;
}

}  // namespace zado::socketdata
