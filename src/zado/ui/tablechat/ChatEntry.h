#pragma once

#include <string>

namespace zado::ui::tablechat {

// One line (or banner) of a table chat log: its markup, and whether the judge or the system
// wrote it.
struct ChatEntry {
    std::string chatContent;
    bool isSysFlag = false;
};

}  // namespace zado::ui::tablechat
