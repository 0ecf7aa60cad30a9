#pragma once

#include <memory>
#include <string>

#include "common/util/GameModuleHost.h"
#include "platform/display/DisplayObject.h"

namespace common::util {

// The game module's entry object as its host sees it: the host interface, called in this
// order, and the view that the host hangs under its own root afterwards. The module is reached
// through two C functions (see the symbols below); the ABI version tells whether this class
// and GameModuleHost have the layout the host was built with.
class GameModuleEntry {
public:
    static constexpr int kAbiVersion = 1;
    static constexpr const char* kAbiVersionSymbol = "zado_module_abi_version";
    static constexpr const char* kCreateEntrySymbol = "zado_module_create_entry";
    using AbiVersionFunction = int (*)();
    // Ownership of the returned object passes to the caller; nullptr when it could not start.
    using CreateEntryFunction = GameModuleEntry* (*)(const GameModuleHost* host);

    virtual ~GameModuleEntry() = default;
    virtual void setGameScale(double vertical, double horizontal) = 0;
    virtual void setGametype(const std::string& gameType) = 0;
    virtual void setSdktype(const std::string& edition) = 0;
    virtual void setUrl(const std::string& serveUrl, const std::string& cdnUrl,
                        const std::string& requestUrl) = 0;
    virtual void setGameVersionInfo(const std::string& gameName, const std::string& clientType,
                                    const std::string& gameVersion) = 0;
    virtual void setLoginUI() = 0;
    virtual std::shared_ptr<platform::DisplayObject> view() = 0;
};

}  // namespace common::util
