#include "support/StaticHolders.h"

#include <gtest/gtest.h>

#include "common/util/ApplicationConst.h"
#include "common/util/StaticGpuPaneContainer.h"
#include "common/util/StaticHttpClientContainer.h"
#include "zado/common/PublicCommonEntity.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/sound/NwSoundHelper.h"
#include "zado/userplayer/ChoiceSeat.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/SaveData.h"
#include "zado/util/URLUtil.h"
#include "zado/util/ZadoGameConst.h"
#include "zado/util/ZadoTextGameConst.h"

namespace zado::testsupport {

void StaticHolders::resetAll() {
    util::ApplicationConst::reset();
    ::common::util::ApplicationConst::reset();
    util::ZadoGameConst::reset();
    util::ZadoTextGameConst::reset();
    util::SaveData::reset();
    util::URLUtil::setBrowser(nullptr);
    sound::NwSoundHelper::setSoundPlayer(nullptr);
    ::common::util::StaticHttpClientContainer::setHttpClient(nullptr);
    common::PublicCommonUICollection::reset();
    common::PublicCommonEntity::reset();
    ::common::util::StaticGpuPaneContainer::reset();
    userplayer::ChoiceSeat::reset();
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
