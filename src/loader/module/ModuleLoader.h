#pragma once

#include <memory>
#include <string>

#include "common/util/GameModuleEntry.h"
#include "loader/module/ModuleVerifier.h"

namespace loader::module {

// Loads a verified module into the launcher's own process and creates its entry object.
class ModuleLoader {
public:
    virtual ~ModuleLoader() = default;
    // nullptr with the reason when the module cannot be loaded or its entry not created.
    virtual std::unique_ptr<::common::util::GameModuleEntry> load(const VerifiedModule& module,
                                                                  std::string& why) = 0;
};

}  // namespace loader::module
