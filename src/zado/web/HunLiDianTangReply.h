#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zado/entity/QingLvInfo.h"

namespace zado::web {

// The wedding hall's replies. Under a root named "root" every child is a group whose children
// are read by name, the later occurrence winning; the list's "d" rows are collected in
// document order. A reply of another root, or without children, carries nothing.
class HunLiDianTangReply {
public:
    struct Page {
        std::optional<int> pageCount;
        std::optional<int> currentPage;
        std::vector<entity::QingLvInfo> rows;
    };
    struct ZhuFu {
        // "1" done, "0" failed, "-1" too few gold beans.
        std::string res = "0";
        // The balance after the blessing; an empty element counts as none.
        std::optional<std::string> money;
        std::string qlid = "-1";
        std::string wishcount = "0";
    };

    // Absent for a body from which no document can be read.
    static std::optional<Page> readPage(const std::string& text);
    static std::optional<ZhuFu> readZhuFu(const std::string& text);
};

}  // namespace zado::web
