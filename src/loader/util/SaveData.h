#pragma once

#include <optional>
#include <string>

#include "platform/store/LocalStores.h"

namespace loader::util {

// The launcher's one persistent value: the version of the stored module, kept in the game's
// account store under a key of its own. Failures of the store are ignored; a version that
// could not be stored is missing at the next start.
class SaveData {
public:
    static constexpr const char* kStoreName = "QuendaData";
    static constexpr const char* kProgramVersionKey = "programVersion";

    explicit SaveData(platform::LocalStores& stores) : stores_(stores) {}

    void saveProgramVersion(const std::string& version);
    // nullopt when there is none: missing, empty (cleared) or no text.
    std::optional<std::string> getProgramVersion();

private:
    platform::LocalStores& stores_;
};

}  // namespace loader::util
