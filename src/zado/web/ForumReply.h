#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zado/entity/PostInfo.h"

namespace zado::web {

// The forum's page replies, read under the root "root". A value the reply does not carry
// stays unset, so the forum keeps what it knew; a reply that carries nothing has no rows.
class ForumReply {
public:
    struct Page {
        std::optional<int> maxPage;
        std::optional<int> currentPage;
    };
    struct PostPage : Page {
        std::optional<int> gm;
        std::vector<entity::PostInfo> posts;
    };
    struct ReplyPage : Page {
        std::vector<entity::PostReplyInfo> replies;
    };
    // The result code "a" and the balance "b" of a send or delete reply.
    struct Result {
        std::string code;
        std::optional<double> balance;
    };

    // Absent for a body from which no document can be read.
    static std::optional<PostPage> readPostPage(const std::string& text);
    static std::optional<ReplyPage> readReplyPage(const std::string& text);
    static std::optional<Result> readResult(const std::string& text);

    // A whole number from the service's text: a fraction is cut off, a text that is no number
    // reads as 0.
    static int integerOf(const std::string& text);

private:
    // "mp" and "pg" of either page; every other element goes to onRow.
    template <typename Page, typename OnRow>
    static std::optional<Page> readPage(const std::string& text, OnRow onRow);
};

}  // namespace zado::web
