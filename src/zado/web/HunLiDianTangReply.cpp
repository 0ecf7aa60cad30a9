/*
 * Reads the wedding hall's list page and its blessing result. Both readers hand walkGroups a
 * callback that picks out the elements it knows by name, two levels below the root. The callbacks
 * fill a local structure, which is returned only if the body was readable, so a document of
 * another root gives a structure with its initial values rather than nothing.
 */
#include "zado/web/HunLiDianTangReply.h"

#include <map>
#include <string_view>

#include "zado/util/NumberText.h"
#include "zado/web/WebReply.h"

namespace zado::web {
namespace {

constexpr std::string_view kRoot = "root";
constexpr std::string_view kRow = "d";

// Calls onField(name, element) for every element of every group, in document order; false
// for a body without a document.
template <typename OnField>
bool walkGroups(const std::string& text, OnField onField) {
    const WebReply reply(text);
    if (!reply.isReadable()) {
        return false;
    }
    // Another root still counts as readable: the callback is never called and the caller keeps its
    // initial values.
    if (reply.rootName() != kRoot) {
        return true;
    }
    for (const platform::XmlNode group : reply.root().children()) {
        for (const platform::XmlNode field : group.children()) {
            if (field.isElement()) {
                onField(field.name(), field);
            }
        }
    }
    return true;
}

// Gathers the row's fields by name first, so their order in the reply does not matter and a
// missing one becomes "".
entity::QingLvInfo rowOf(const platform::XmlNode& element) {
    // The transparent comparison lets the lookup below search by string_view without building a
    // string.
    std::map<std::string, std::string, std::less<>> fields;
    WebReply::forEachField(element, [&fields](std::string_view name, std::string value) {
        fields[std::string(name)] = std::move(value);
    });
    const auto field = [&fields](std::string_view name) {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    };
    // Placed by position, so the order must follow the members of QingLvInfo.
    return {field("id"),        field("manname"),      field("manwin"),
            field("manlose"),   field("manxingxiang"), field("womenname"),
            field("womenwin"),  field("womenlose"),    field("womenxingxiang"),
            field("wishcount"), field("createtime")};
}

}  // namespace

std::optional<HunLiDianTangReply::Page> HunLiDianTangReply::readPage(const std::string& text) {
    Page page;
    const bool readable =
        walkGroups(text, [&page](std::string_view name, const platform::XmlNode& element) {
            if (name == kRow) {
                // An empty "d" is dropped; it would otherwise add a row of blank fields.
                if (element.hasChildren()) {
                    page.rows.push_back(rowOf(element));
                }
            } else if (name == "pageCount") {
                page.pageCount = util::NumberText::toWhole(WebReply::getNodeValue(element));
            } else if (name == "cpage") {
                page.currentPage = util::NumberText::toWhole(WebReply::getNodeValue(element));
            }
        });
    return readable ? std::optional(std::move(page)) : std::nullopt;
}

// The initial values matter: a readable reply without "res" reports "0", which means failed, and
// one without "qlid" reports "-1".
std::optional<HunLiDianTangReply::ZhuFu> HunLiDianTangReply::readZhuFu(const std::string& text) {
    ZhuFu result;
    const bool readable =
        walkGroups(text, [&result](std::string_view name, const platform::XmlNode& element) {
            std::string value = WebReply::getNodeValue(element);
            if (name == "res") {
                result.res = std::move(value);
            } else if (name == "money") {
                // An empty element also clears an amount from an earlier "money", since the later
                // occurrence wins.
                result.money = value.empty() ? std::nullopt : std::optional(std::move(value));
            } else if (name == "qlid") {
                result.qlid = std::move(value);
            } else if (name == "wishcount") {
                result.wishcount = std::move(value);
            }
        });
    return readable ? std::optional(std::move(result)) : std::nullopt;
}

}  // namespace zado::web
