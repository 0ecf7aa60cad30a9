/*
 * Turns the answers of a numbered load into one outcome: begin resets the state, open sets how
 * many answers are awaited, and answer reports at the last one.
 */
#include "killpetfigure/PetLoadCounter.h"

namespace killpetfigure {

int PetLoadCounter::begin() {
    isLoading_ = false;
    loadingVersion_ = loadingVersion_ >= kMaxVersion ? 1 : loadingVersion_ + 1;
    needLoadTotalNum_ = 0;
    completeLoadTotalNum_ = 0;
    loadErrorFlg_ = false;
    return loadingVersion_;
}

void PetLoadCounter::open(std::size_t expected) {
    needLoadTotalNum_ = expected;
    isLoading_ = true;
}

std::optional<PetLoadCounter::Outcome> PetLoadCounter::answer(int version, bool succeeded) {
    if (!isLoading_ || version != loadingVersion_) {
        return std::nullopt;
    }
    // With three answers expected, a failure in the second still waits for the third, which then
    // returns Failed.
    loadErrorFlg_ = loadErrorFlg_ || !succeeded;
    if (++completeLoadTotalNum_ < needLoadTotalNum_) {
        return std::nullopt;
    }
    isLoading_ = false;
    const bool failed = loadErrorFlg_;
    loadErrorFlg_ = false;
    return failed ? Outcome::Failed : Outcome::Complete;
}

}  // namespace killpetfigure
