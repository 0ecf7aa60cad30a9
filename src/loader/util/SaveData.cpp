#include "loader/util/SaveData.h"

namespace loader::util {

void SaveData::saveProgramVersion(const std::string& version) {
    stores_.set(kStoreName, kProgramVersionKey, platform::StoreValue(version));
}

std::optional<std::string> SaveData::getProgramVersion() {
    const auto value = stores_.get(kStoreName, kProgramVersionKey);
    if (!value || value->text() == nullptr || value->text()->empty()) {
        return std::nullopt;
    }
    return *value->text();
}

}  // namespace loader::util
