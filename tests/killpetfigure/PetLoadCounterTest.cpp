/*
 * Drives a PetLoadCounter by hand through whole loads. begin hands out a version, open sets how
 * many answers that load awaits, and answer takes them one by one under that version until the
 * last yields an Outcome. An answer that is not the last, or that carries a stale version, yields
 * nothing.
 */
#include "killpetfigure/PetLoadCounter.h"

#include <gtest/gtest.h>

namespace killpetfigure {
namespace {

using Outcome = PetLoadCounter::Outcome;

TEST(PetLoadCounter, AnswersOfASupersededLoadOrOfAClearedLoaderAreDropped) {
    PetLoadCounter counter;
    for (int load = 1; load <= 5; ++load) {
        EXPECT_EQ(counter.begin(), load);
    }
    counter.open(2);
    EXPECT_EQ(counter.begin(), 6);
    counter.open(2);
    // open(2) and then begin gave version 6, so late answers of load 5 must neither use up the two
    // awaited now nor mark load 6 as failed.
    EXPECT_FALSE(counter.answer(5, false)) << "a failure of load 5 during load 6";
    EXPECT_FALSE(counter.answer(5, true));
    EXPECT_FALSE(counter.answer(0, true)) << "a loader cleared meanwhile";
    EXPECT_FALSE(counter.answer(6, true));
    EXPECT_EQ(counter.answer(6, true), Outcome::Complete) << "load 6 is not marked failed";
    EXPECT_FALSE(counter.isLoading());
    EXPECT_FALSE(counter.answer(6, true)) << "a load is over once";
}

TEST(PetLoadCounter, ACountedFailureFailsTheLoadOnceAllHaveAnswered) {
    PetLoadCounter counter;
    const int load = counter.begin();
    counter.open(3);
    EXPECT_FALSE(counter.answer(load, false));
    EXPECT_FALSE(counter.answer(load, true));
    EXPECT_EQ(counter.answer(load, true), Outcome::Failed);
    const int next = counter.begin();
    counter.open(1);
    EXPECT_EQ(counter.answer(next, true), Outcome::Complete) << "the failure mark was cleared";
}

TEST(PetLoadCounter, AClosedLoadCountsNothingAndNumbersWrapAfterTenThousand) {
    PetLoadCounter counter;
    const int load = counter.begin();
    counter.open(1);
    counter.close();
    EXPECT_FALSE(counter.answer(load, true));
    // The loop ends with the version at kMaxVersion, so the next begin wraps, to 1 and not to 0.
    while (counter.loadingVersion() < PetLoadCounter::kMaxVersion) {
        counter.begin();
    }
    EXPECT_EQ(counter.begin(), 1);
}

}  // namespace
}  // namespace killpetfigure
