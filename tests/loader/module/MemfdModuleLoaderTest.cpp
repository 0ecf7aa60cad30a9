#include "loader/module/MemfdModuleLoader.h"

#include <gtest/gtest.h>

#include "common/util/ApplicationConst.h"
#include "platform/files/PosixFile.h"
#include "platform/loop/Clock.h"

namespace loader::module {
namespace {

class MemfdModuleLoaderTest : public ::testing::Test {
protected:
    ~MemfdModuleLoaderTest() override { ::common::util::ApplicationConst::reset(); }

    std::unique_ptr<::common::util::GameModuleEntry> load(const char* library) {
        const auto bytes = platform::PosixFile::readWhole(library);
        EXPECT_TRUE(bytes);
        return loadBytes(bytes.value_or(platform::Bytes{}));
    }
    std::unique_ptr<::common::util::GameModuleEntry> loadBytes(const platform::Bytes& bytes) {
        VerifiedModule module;
        module.payload = bytes;
        return loader.load(module, why);
    }

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::Lifecycle lifecycle{loop, nullptr};
    platform::Stage stage;
    MemfdModuleLoader loader{{loop, stage, lifecycle, nullptr, "the-data-folder"}};
    std::string why;
};

TEST_F(MemfdModuleLoaderTest, TheModuleRunsFromItsBytesOnTheHostsHoldersAndContext) {
    ::common::util::ApplicationConst::SCALE_X = 1.5;
    ::common::util::ApplicationConst::SCALE_Y = 0.75;
    const auto entry = load(ZADO_TEST_MODULE);
    ASSERT_NE(entry, nullptr) << why;
    const auto view = entry->view();
    EXPECT_EQ(view->name(), "the-data-folder");
    EXPECT_DOUBLE_EQ(view->x(), 1.5) << "the module reads the launcher's own settings";
    EXPECT_DOUBLE_EQ(view->y(), 0.75);
}

TEST_F(MemfdModuleLoaderTest, AModuleOfAnotherAbiOrNoModuleAtAllIsRefused) {
    EXPECT_EQ(load(ZADO_TEST_MODULE_OTHER_ABI), nullptr);
    EXPECT_NE(why.find("ABI"), std::string::npos) << why;
    EXPECT_EQ(loadBytes(platform::Bytes(4096, 'x')), nullptr);
    EXPECT_NE(why.find("does not load"), std::string::npos) << why;
    EXPECT_EQ(loadBytes({}), nullptr);
}

}  // namespace
}  // namespace loader::module
