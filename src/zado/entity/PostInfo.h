#pragma once

#include <string>

namespace zado::entity {

// A post of a forum page, every field the service's text.
struct PostInfo {
    std::string id;
    std::string name;
    std::string uid;
    // The author's figure string: the figure values joined by ";".
    std::string xingxiang;
    std::string postcontent;
    std::string createtime;
};

// A reply of a post's reply page, every field the service's text.
struct PostReplyInfo {
    std::string id;
    std::string name;
    std::string uid;
    std::string replycontent;
    std::string createtime;
};

}  // namespace zado::entity
