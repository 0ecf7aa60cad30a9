#pragma once

#include <memory>

#include "common/util/GameModuleHost.h"
#include "loader/main/MainZov.h"
#include "loader/module/MemfdModuleLoader.h"
#include "platform/app/ClientRun.h"
#include "platform/files/DirectoryFileStorage.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/store/SqliteStores.h"

namespace launcher {

// The launcher's wiring: its web clients, its store of the module version, the storage folder
// of the module, the folder the launcher was installed in (where the packaged module lies),
// the loader of verified modules, and the launcher's entry object on the stage.
class LauncherStart {
public:
    explicit LauncherStart(const platform::ClientRun::Context& context);
    ~LauncherStart();
    LauncherStart(const LauncherStart&) = delete;
    LauncherStart& operator=(const LauncherStart&) = delete;

private:
    platform::Stage& stage_;
    std::filesystem::path dataFolder_;
    platform::CurlHttpClient http_;
    platform::CurlHttpClient downloads_;
    platform::SqliteStores stores_;
    platform::DirectoryFileStorage storage_;
    platform::DirectoryFileStorage package_;
    ::common::util::GameModuleHost host_;
    loader::module::MemfdModuleLoader loader_;
    std::shared_ptr<loader::main::MainZov> mainZov_;
};

}  // namespace launcher
