#include "zado/main/HostedModule.h"

#include "platform/log/Log.h"

namespace zado::main {

HostedModule::HostedModule(const ::common::util::GameModuleHost& host)
    : services_(host.loop, host.dataDirectory) {
    const auto& stage = host.stage;
    mainZov_ = std::make_shared<MainZov>(
        MainZov::Platform{host.loop, host.stage, services_.http(), host.lifecycle,
                          static_cast<int>(stage.stageWidth()),
                          static_cast<int>(stage.stageHeight()), nullptr, host.voices});
}

HostedModule::~HostedModule() {
    if (auto* parent = mainZov_->parent()) {
        parent->removeChild(mainZov_.get());
    }
}

}  // namespace zado::main

// The module's two entry points, looked up by name by the launcher.
extern "C" {

__attribute__((visibility("default"))) int zado_module_abi_version() {
    return ::common::util::GameModuleEntry::kAbiVersion;
}

__attribute__((visibility("default"))) ::common::util::GameModuleEntry* zado_module_create_entry(
    const ::common::util::GameModuleHost* host) {
    if (host == nullptr) {
        return nullptr;
    }
    try {
        return new zado::main::HostedModule(*host);
    } catch (const std::exception& error) {
        ZADO_LOG(Error, "module: the entry object did not start: " << error.what());
        return nullptr;
    }
}
}
