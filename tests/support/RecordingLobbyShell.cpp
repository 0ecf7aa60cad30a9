#include "support/RecordingLobbyShell.h"

#include <stdexcept>
#include <utility>

namespace zado::testsupport {

void RecordingLobbyShell::setGameAllTableMessageInfo(int tableCount,
                                                     const ChairStatusData& chairStatusData,
                                                     const std::string& requestURL) {
    log("allTables:" + std::to_string(tableCount) + ":" + requestURL);
    if (!listBuildFailure.empty()) {
        throw std::runtime_error(listBuildFailure);
    }
    tables = chairStatusData;
}

std::vector<std::string> RecordingLobbyShell::takeLog() {
    return std::exchange(calls, {});
}

}  // namespace zado::testsupport
