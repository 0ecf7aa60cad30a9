/*
 * Turns a reply's fields into a record and derives the rates, games played, score and grade from
 * the win and loss texts. The derived values are worked out afresh at each call, so they follow
 * the texts if those change.
 */
#include "zado/ui/lobby/TongJiRecord.h"

#include <array>
#include <utility>

#include "zado/entity/UserEntity.h"
#include "zado/ui/lobby/TongJiReply.h"
#include "zado/util/GradeCount.h"
#include "zado/util/NumberText.h"

namespace zado::ui::lobby {

using util::GradeCount;

namespace {

// The record counts no escapes: its games are the wins and the losses.
constexpr std::string_view kNoEscapes = "0";

using Member = std::string TongJiRecord::*;
// Ties an element name to the member that takes its value. A new field needs a row here as well as
// its member, since elements without a row are ignored.
constexpr std::array<std::pair<std::string_view, Member>, 12> kReplyElements{{
    {"win", &TongJiRecord::win},
    {"lose", &TongJiRecord::lose},
    {"policewin", &TongJiRecord::policewin},
    {"policelose", &TongJiRecord::policelose},
    {"killwin", &TongJiRecord::killwin},
    {"killlose", &TongJiRecord::killlose},
    {"peoplewin", &TongJiRecord::peoplewin},
    {"peoplelose", &TongJiRecord::peoplelose},
    {"known", &TongJiRecord::known},
    {"charm", &TongJiRecord::charm},
    {"money", &TongJiRecord::money},
    {"zadoSpouseName", &TongJiRecord::zadoSpouseName},
}};

int countOf(std::string_view text) {
    return util::NumberText::toInt32(util::NumberText::toNumber(text));
}

}  // namespace

std::optional<TongJiRecord> TongJiRecord::fromReply(std::string reply) {
    const TongJiReply parsed(std::move(reply));
    // A readable reply without a known element still gives a record, with the members' initial
    // values.
    if (!parsed.isReadable()) {
        return std::nullopt;
    }
    TongJiRecord record;
    parsed.forEachField([&record](std::string_view name, std::string_view value) {
        for (const auto& [element, member] : kReplyElements) {
            if (name == element) {
                // The value is copied because the record outlives the parsed reply. A repeated
                // element overwrites: "3" and then "5" for win leave "5".
                record.*member = std::string(value);
            }
        }
    });
    return record;
}

int TongJiRecord::scoreOf(std::string_view win, std::string_view lose) {
    // A temporary user entity does the sum, so the score follows the entity's own rule.
    entity::UserEntity counts;
    counts.setWin(countOf(win));
    counts.setLose(countOf(lose));
    return counts.getScore();
}

std::string TongJiRecord::winningOf(std::string_view win, std::string_view lose) {
    return GradeCount::countWinning(win, lose, kNoEscapes);
}

std::string TongJiRecord::losingOf(std::string_view win, std::string_view lose) {
    return GradeCount::countLosing(win, lose, kNoEscapes);
}

int TongJiRecord::gameNumber() const {
    return GradeCount::countGameNumber(win, lose, kNoEscapes);
}

int TongJiRecord::grade() const {
    return GradeCount::getGrade(score());
}

std::string TongJiRecord::gradeName() const {
    return GradeCount::getGradeName(score());
}

}  // namespace zado::ui::lobby
