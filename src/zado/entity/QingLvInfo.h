#pragma once

#include <string>

namespace zado::entity {

// A married couple of the wedding hall's list, every field the service's text; a field that
// the reply lacks is empty.
struct QingLvInfo {
    std::string id;
    std::string manname;
    std::string manwin;
    std::string manlose;
    // The man's figure string: the figure values joined by ";".
    std::string manxingxiang;
    std::string womenname;
    std::string womenwin;
    std::string womenlose;
    std::string womenxingxiang;
    std::string wishcount;
    // A date, a blank, a time, and possibly a point and a fraction.
    std::string createtime;
};

}  // namespace zado::entity
