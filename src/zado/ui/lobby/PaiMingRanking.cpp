/*
 * Numbers a board's rows and looks up one player's number. getMyPaiMing only reads stored ranks,
 * so sortPaiMing has to have run on the list before.
 */
#include "zado/ui/lobby/PaiMingRanking.h"

namespace zado::ui::lobby {

void PaiMingRanking::sortPaiMing(PaiHangList& list) {
    if (list.empty()) {
        return;
    }
    // Only neighbouring rows are compared: scores 50, 50, 30, 50 get ranks 1, 1, 2, 3. The empty
    // list has returned above because front() needs a row.
    int paiMing = 1;
    int reference = list.front().getScore();
    for (entity::UserEntity& row : list) {
        if (row.getScore() != reference) {
            ++paiMing;
            reference = row.getScore();
        }
        row.setPaiMing(paiMing);
    }
}

std::string PaiMingRanking::getMyPaiMing(const std::optional<PaiHangList>& list,
                                         const std::string& userName) {
    if (list) {
        for (const entity::UserEntity& row : *list) {
            if (row.getUsername() == userName) {
                return std::to_string(row.getPaiMing());
            }
        }
    }
    return kNotRanked;
}

}  // namespace zado::ui::lobby
