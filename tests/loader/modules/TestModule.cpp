// A small game module for the loader's tests, built once with the launcher's ABI and once with
// another. Its entry's view reports what the module sees of its host: named after the data
// folder it was handed, placed at the common settings' scale factors it reads.
#include <memory>

#include "common/util/ApplicationConst.h"
#include "common/util/GameModuleEntry.h"
#include "platform/display/Sprite.h"

namespace {

using ::common::util::GameModuleEntry;

class TestEntry final : public GameModuleEntry {
public:
    explicit TestEntry(const ::common::util::GameModuleHost& host) {
        view_->setName(host.dataDirectory.string());
        view_->setPosition(::common::util::ApplicationConst::SCALE_X,
                           ::common::util::ApplicationConst::SCALE_Y);
    }
    void setGameScale(double, double) override {}
    void setGametype(const std::string&) override {}
    void setSdktype(const std::string&) override {}
    void setUrl(const std::string&, const std::string&, const std::string&) override {}
    void setGameVersionInfo(const std::string&, const std::string&, const std::string&) override {}
    void setLoginUI() override {}
    std::shared_ptr<platform::DisplayObject> view() override { return view_; }

private:
    std::shared_ptr<platform::Sprite> view_ = std::make_shared<platform::Sprite>();
};

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int zado_module_abi_version() {
    return GameModuleEntry::kAbiVersion + TEST_MODULE_OTHER_ABI;
}

__attribute__((visibility("default"))) GameModuleEntry* zado_module_create_entry(
    const ::common::util::GameModuleHost* host) {
    return new TestEntry(*host);
}
}
