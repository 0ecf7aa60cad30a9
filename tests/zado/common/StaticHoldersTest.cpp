/*
 * Puts values into the static holders, resets them all with one call and checks that each is back
 * at its starting value. Static state outlives a single test, so a holder that the reset forgets
 * would carry its value into the next one.
 */
#include "support/StaticHolders.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/util/ApplicationConst.h"
#include "common/util/StaticGpuPaneContainer.h"
#include "common/util/StaticHttpClientContainer.h"
#include "platform/display/Sprite.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/store/MemoryStores.h"
#include "zado/common/PublicCommonEntity.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/entity/UserEntity.h"
#include "zado/main/TableMakers.h"
#include "zado/userplayer/ChoiceSeat.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/SaveData.h"
#include "zado/util/ZadoGameConst.h"
#include "zado/util/ZadoTextGameConst.h"

namespace zado::testsupport {
namespace {

TEST(StaticHoldersTest, EveryHolderIsBackAsAtStartUp) {
    // The HTTP client is handed over by address and lives only as long as this test, so its holder
    // must have dropped the pointer before the test returns. The reset below does that.
    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
    platform::ScriptedHttpClient http;
    util::ApplicationConst::SDK_PLATFORM_TYPE = "jy";
    ::common::util::ApplicationConst::SCALE_X = 2;
    util::ZadoGameConst::SCREEN_TYPE = "ipad";
    util::SaveData::setBackends(stores, credentials);
    // Needs the backends set on the line before, since the name is kept in them.
    util::SaveData::saveUserName("alice");
    ::common::util::StaticHttpClientContainer::setHttpClient(&http);
    ::common::util::StaticGpuPaneContainer::Gpu_Pane = std::make_shared<::common::ui::GpuPane>();
    common::PublicCommonEntity::setMyUserEntity(std::make_shared<entity::UserEntity>());
    common::PublicCommonUICollection::setCommonRenWuInfoUI(std::make_shared<platform::Sprite>());
    main::TableMakers::makeGpuViewHolder();

    StaticHolders::resetAll();

    EXPECT_EQ(util::ApplicationConst::SDK_PLATFORM_TYPE, "");
    // Not every holder goes back to empty or null: the scale was set to 2 and returns to 1.
    EXPECT_EQ(::common::util::ApplicationConst::SCALE_X, 1);
    EXPECT_EQ(util::ZadoGameConst::SCREEN_TYPE, "");
    EXPECT_EQ(util::SaveData::getUserName(), "") << "the stores are let go";
    EXPECT_EQ(::common::util::StaticHttpClientContainer::httpClient(), nullptr);
    EXPECT_EQ(::common::util::StaticGpuPaneContainer::Gpu_Pane, nullptr);
    EXPECT_EQ(common::PublicCommonEntity::getMyUserEntity(), nullptr);
    EXPECT_EQ(common::PublicCommonUICollection::getCommonRenWuInfoUI(), nullptr);
    EXPECT_EQ(userplayer::ChoiceSeat::gameGpuUI, nullptr);
}

}  // namespace
}  // namespace zado::testsupport
