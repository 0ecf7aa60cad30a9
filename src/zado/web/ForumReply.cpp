/*
 * Reads forum replies into page and result structures. Both page readers share readPage, which
 * checks the root, takes the paging values itself and passes the remaining elements to a callback
 * that knows the page's own rows. A reply without a root yields nothing, which callers must tell
 * apart from a page without rows.
 */
#include "zado/web/ForumReply.h"

#include "zado/util/NumberText.h"
#include "zado/web/LetterReply.h"

namespace zado::web {
namespace {

// A missing element and an empty one both come out as "", so the rows cannot tell them apart.
std::string fieldOf(const LetterReply::Row& row, const char* name) {
    const auto found = row.find(name);
    return found == row.end() ? std::string() : found->second;
}

}  // namespace

int ForumReply::integerOf(const std::string& text) {
    return util::NumberText::toInt32(util::NumberText::toNumber(text));
}

// The callback receives the page under construction and fills in what is particular to it. The
// template is defined in this source file, so only code here can instantiate it implicitly.
template <typename Page, typename OnRow>
std::optional<Page> ForumReply::readPage(const std::string& text, OnRow onRow) {
    const LetterReply reply(text, LetterReply::kForumRoot);
    if (!reply.hasRoot()) {
        return std::nullopt;
    }
    Page page;
    reply.visit([&page, &onRow](std::string_view name, const platform::XmlNode& element) {
        if (name == "mp") {
            // A repeated element overwrites the earlier value; without one the optional stays
            // unset.
            page.maxPage = integerOf(LetterReply::getNodeValue(element));
        } else if (name == "pg") {
            page.currentPage = integerOf(LetterReply::getNodeValue(element));
        } else {
            onRow(page, name, element);
        }
    });
    return page;
}

std::optional<ForumReply::PostPage> ForumReply::readPostPage(const std::string& text) {
    return readPage<PostPage>(
        text, [](PostPage& page, std::string_view name, const platform::XmlNode& element) {
            if (name == "gm") {
                page.gm = integerOf(LetterReply::getNodeValue(element));
            } else if (name == "p") {
                const LetterReply::Row row = LetterReply::fieldsOf(element);
                // The values are placed by position, so their order must follow the members of
                // PostInfo. All of them come from strings, so the compiler would hardly notice two
                // swapped ones.
                page.posts.push_back({fieldOf(row, "id"), fieldOf(row, "name"), fieldOf(row, "uid"),
                                      fieldOf(row, "xx"), fieldOf(row, "pc"), fieldOf(row, "ct")});
            }
        });
}

std::optional<ForumReply::ReplyPage> ForumReply::readReplyPage(const std::string& text) {
    return readPage<ReplyPage>(text, [](ReplyPage& page, std::string_view name,
                                        const platform::XmlNode& element) {
        if (name == "p") {
            const LetterReply::Row row = LetterReply::fieldsOf(element);
            // Placed by position as well, but a reply row has no "xx", so the two lists are not
            // interchangeable.
            page.replies.push_back({fieldOf(row, "id"), fieldOf(row, "name"), fieldOf(row, "uid"),
                                    fieldOf(row, "pc"), fieldOf(row, "ct")});
        }
    });
}

std::optional<ForumReply::Result> ForumReply::readResult(const std::string& text) {
    const LetterReply reply(text, LetterReply::kForumRoot);
    if (!reply.hasRoot()) {
        return std::nullopt;
    }
    Result result;
    reply.visit([&result](std::string_view name, const platform::XmlNode& element) {
        if (name == "a") {
            result.code = LetterReply::getNodeValue(element);
        } else if (name == "b") {
            // The balance keeps its fraction, unlike the paging values, which go through
            // integerOf.
            result.balance = util::NumberText::toReal(LetterReply::getNodeValue(element));
        }
    });
    return result;
}

}  // namespace zado::web
