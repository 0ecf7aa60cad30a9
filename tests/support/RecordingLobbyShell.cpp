/*
 * Holds the parts of the recording shell that do more than write one log entry: the table list
 * with its planned failure, the number format and the emptying of the log.
 */
#include "support/RecordingLobbyShell.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace zado::testsupport {

void RecordingLobbyShell::setGameAllTableMessageInfo(int tableCount,
                                                     const ChairStatusData& chairStatusData,
                                                     const std::string& requestURL) {
    log("allTables:" + std::to_string(tableCount) + ":" + requestURL);
    // The call is logged before the throw, while tables keeps its former value.
    if (!listBuildFailure.empty()) {
        throw std::runtime_error(listBuildFailure);
    }
    tables = chairStatusData;
}

std::string RecordingLobbyShell::number(double value) {
    std::ostringstream text;
    // Fifteen digits keep large amounts whole: 1234567 stays "1234567", where the stream's default
    // of six would give "1.23457e+06".
    text << std::setprecision(15) << value;
    return text.str();
}

std::vector<std::string> RecordingLobbyShell::takeLog() {
    return std::exchange(calls, {});
}

}  // namespace zado::testsupport
