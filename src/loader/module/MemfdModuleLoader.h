#pragma once

#include "common/util/GameModuleHost.h"
#include "loader/module/ModuleLoader.h"

namespace loader::module {

// Loads the verified bytes themselves, never a file that could change after the check: the
// payload is copied into an anonymous memory file, sealed against any further change, and
// that file is what the dynamic loader maps. The module, and its memory file, stay for the
// process's life.
class MemfdModuleLoader final : public ModuleLoader {
public:
    explicit MemfdModuleLoader(const ::common::util::GameModuleHost& host) : host_(host) {}

    std::unique_ptr<::common::util::GameModuleEntry> load(const VerifiedModule& module,
                                                          std::string& why) override;

private:
    ::common::util::GameModuleHost host_;
};

}  // namespace loader::module
