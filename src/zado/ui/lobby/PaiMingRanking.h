#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zado/entity/UserEntity.h"

namespace zado::ui::lobby {

// The ranks of a board and the player's own place on it. A board is shown in the web service's
// order; the ranks only number it.
class PaiMingRanking {
public:
    using PaiHangList = std::vector<entity::UserEntity>;
    static constexpr const char* kNotRanked = "****";

    // Dense ranks from 1 over the list's order: a row whose net equals the row's before shares
    // its rank, any other net takes the next number, in whichever direction it differs.
    static void sortPaiMing(PaiHangList& list);
    // The rank of the first row carrying exactly that user name, as decimal text; "****" when
    // no row does or there is no list.
    static std::string getMyPaiMing(const std::optional<PaiHangList>& list,
                                    const std::string& userName);
};

}  // namespace zado::ui::lobby
