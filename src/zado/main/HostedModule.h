#pragma once

#include <memory>

#include "common/util/GameModuleEntry.h"
#include "zado/main/MainZov.h"
#include "zado/main/ModuleServices.h"

namespace zado::main {

// The game module as a launcher starts it: its services on the host's loop and data folder,
// and the entry object, which the host configures through the host interface and then hangs
// under its own root.
class HostedModule final : public ::common::util::GameModuleEntry {
public:
    explicit HostedModule(const ::common::util::GameModuleHost& host);
    ~HostedModule() override;

    void setGameScale(double vertical, double horizontal) override {
        mainZov_->setGameScale(vertical, horizontal);
    }
    void setGametype(const std::string& gameType) override { mainZov_->setGametype(gameType); }
    void setSdktype(const std::string& edition) override { mainZov_->setSdktype(edition); }
    void setUrl(const std::string& serveUrl, const std::string& cdnUrl,
                const std::string& requestUrl) override {
        mainZov_->setUrl(serveUrl, cdnUrl, requestUrl);
    }
    void setGameVersionInfo(const std::string& gameName, const std::string& clientType,
                            const std::string& gameVersion) override {
        mainZov_->setGameVersionInfo(gameName, clientType, gameVersion);
    }
    void setLoginUI() override { mainZov_->setLoginUI(); }
    std::shared_ptr<platform::DisplayObject> view() override { return mainZov_; }

private:
    ModuleServices services_;
    std::shared_ptr<MainZov> mainZov_;
};

}  // namespace zado::main
