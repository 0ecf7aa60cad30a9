/*
 * Filters the recorded calls by name and writes list arguments as text; both lookups keep the
 * order in which the calls were made.
 */
#include "support/RecordingTableScreen.h"

#include <algorithm>

namespace zado::testsupport {

namespace {

// Cuts at the first parenthesis: "setTime(60, 1)" gives "setTime". The view points into the call's
// text and must not outlive it.
std::string_view nameOf(const std::string& call) {
    return std::string_view(call).substr(0, call.find('('));
}

}  // namespace

std::vector<std::string> RecordingTableScreen::callsOf(std::string_view name) const {
    return callsOf(std::vector<std::string_view>{name});
}

std::vector<std::string> RecordingTableScreen::callsOf(
    const std::vector<std::string_view>& names) const {
    std::vector<std::string> matching;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(matching),
                 [&names](const std::string& call) {
                     // Names are compared whole, so "showCard" doesn't match "showAllCard(...)".
                     return std::find(names.begin(), names.end(), nameOf(call)) != names.end();
                 });
    return matching;
}

void RecordingTableScreen::write(std::string& out, const std::vector<std::string>& list) {
    out += '[';
    // Empty before the first entry only: a and b give "[a; b]", an empty list "[]".
    const char* separator = "";
    for (const auto& entry : list) {
        out += separator;
        out += entry;
        separator = "; ";
    }
    out += ']';
}

}  // namespace zado::testsupport
