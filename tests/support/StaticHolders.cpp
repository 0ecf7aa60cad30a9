#include "support/StaticHolders.h"

#include <gtest/gtest.h>

#include "zado/util/StaticReset.h"

namespace zado::testsupport {

void StaticHolders::resetAll() {
    util::StaticReset::resetAll();
}

namespace {

class ResetAroundEachTest final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { StaticHolders::resetAll(); }
    // The fixture is gone by now: nothing keeps pointing at its stores or views.
    void OnTestEnd(const ::testing::TestInfo&) override { StaticHolders::resetAll(); }
};

class StaticHolderReset final : public ::testing::Environment {
    void SetUp() override {
        ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAroundEachTest);
    }
};

// Registered when the test binary starts; the library is linked whole for this.
[[maybe_unused]] ::testing::Environment* const kStaticHolderReset =
    ::testing::AddGlobalTestEnvironment(new StaticHolderReset);

}  // namespace

}  // namespace zado::testsupport
