#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zado::ui::lobby {

// The player's record for one variant as the web service sent it: each value the text that came,
// empty when none did, and the partner "-1" for none. Rates, games played, score and grade are
// derived from the wins and losses alone; a text that is no number counts 0.
struct TongJiRecord {
    static constexpr std::string_view kNoPartner = "-1";

    // The record of a reply; nothing for a reply that cannot be read.
    static std::optional<TongJiRecord> fromReply(std::string reply);

    // The derived values of a pair of counts, shared with the live update of a task reward.
    static int scoreOf(std::string_view win, std::string_view lose);
    static std::string winningOf(std::string_view win, std::string_view lose);
    static std::string losingOf(std::string_view win, std::string_view lose);

    bool hasPartner() const { return zadoSpouseName != kNoPartner; }
    int gameNumber() const;
    int score() const { return scoreOf(win, lose); }
    std::string winning() const { return winningOf(win, lose); }
    std::string losing() const { return losingOf(win, lose); }
    int grade() const;
    std::string gradeName() const;

    std::string win;
    std::string lose;
    std::string policewin;
    std::string policelose;
    std::string killwin;
    std::string killlose;
    std::string peoplewin;
    std::string peoplelose;
    std::string known;
    std::string charm;
    std::string money;
    std::string zadoSpouseName{kNoPartner};
};

}  // namespace zado::ui::lobby
