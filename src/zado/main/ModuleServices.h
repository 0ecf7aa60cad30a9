#pragma once

#include <filesystem>

#include "platform/browser/SystemBrowser.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/loop/EventLoop.h"
#include "platform/sound/MixerSoundPlayer.h"
#include "platform/store/SecretServiceCredentialStore.h"
#include "platform/store/SqliteStores.h"
#include "zado/main/WebAccountRegistrar.h"

namespace zado::main {

// What the game module runs on, whoever started it: its web client, its local stores and
// credential store in the data folder, the system browser and the sound player, installed in
// the holders that reach them for as long as this object lives.
class ModuleServices {
public:
    ModuleServices(platform::EventLoop& loop, const std::filesystem::path& dataFolder);
    ~ModuleServices();
    ModuleServices(const ModuleServices&) = delete;
    ModuleServices& operator=(const ModuleServices&) = delete;

    platform::HttpClient& http() { return http_; }
    WebAccountRegistrar& channelAccounts() { return channelAccounts_; }

private:
    platform::CurlHttpClient http_;
    platform::SqliteStores stores_;
    platform::SecretServiceCredentialStore credentials_;
    platform::SystemBrowser browser_;
    platform::MixerSoundPlayer sounds_;
    WebAccountRegistrar channelAccounts_{http_};
};

}  // namespace zado::main
